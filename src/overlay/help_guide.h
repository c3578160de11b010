#pragma once

#include <optional>

#include "overlay/gun_screen.h"

namespace kestan2 {

class Sound;

// Two lines that cross at the next control to work, and an arrow that shows how.
class HelpGuide {
public:
    HelpGuide(Sound& sound, Node layer);

    // Without a target the lines leave the screen. A guide that is under way is not diverted.
    void guideTo(const std::optional<HelpTarget>& target);
    // Where the guide is going or stands, and nothing while it rests.
    const std::optional<HelpTarget>& target() const { return target_; }

private:
    void moveLine(Vec2 place);
    void arrive();

    Sound& sound_;
    Node layer_, line_x, line_y, arrow_;
    std::optional<HelpTarget> target_;
    bool help_moving = false;
};

}  // namespace kestan2
