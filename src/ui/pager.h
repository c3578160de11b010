#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "ui/swipe.h"

namespace kestan2 {

struct Game;

struct ArrowStyle {
    // The two looks are this with "_false.png" and "_true.png"; they point left.
    std::string image = "shared/images/pager";
    // The ids are this with "_l" or "_r", and then "_act" for the active look.
    std::string id = "arrow";
    // The left arrow. The right one mirrors it.
    Vec2 at{30, DspH / 2 + 15};
    bool blinks = true;
};

struct PagerOptions {
    int pageCount = 1;
    // From 1. A page that is not there gives the nearest.
    int page = 1;
    ArrowStyle arrows;
    float dotsY = DspH - 20;
    std::function<void(int page)> onTurn;
};

constexpr int pageCountFor(std::size_t entries, int perPage) {
    return (static_cast<int>(entries) + perPage - 1) / perPage;
}

// Pages that lie side by side, a screen's width apart, and slide at a touch of an arrow or a dot, a swipe or
// a turn of the wheel. Its listeners refer to it, so it must live as long as its nodes.
class Pager {
public:
    // Adds the strip of pages to `parent`, and the arrows and dots above it.
    Pager(Game& game, const Node& parent, PagerOptions options);
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    // The group to build the pages into. Page 1 starts at x 0.
    Node strip() const { return strip_; }
    int page() const { return options_.page; }
    bool sliding() const { return slide_.running(); }

    // Clicks and slides there, unless there is no such page or the strip is still sliding.
    void turnTo(int page);
    // How far a slide has taken the strip, `after` its start: from 0 to 1.
    static float slidAt(Millis after);
    static constexpr Millis slideTime = 400ms;
    // Jumps to the first of so many pages. What the strip holds is left to the caller.
    void reset(int pageCount);

    // Lets swipes and the wheel on a node turn the pages.
    void swipeOn(const Node& node);
    // The same, and a tap clicks and runs `action`, unless it began during a slide.
    void tapOn(const Node& node, Action action);

private:
    struct Arrow {
        int step = 0;
        Node inactive;
        Node active;
    };

    Arrow addArrow(const Node& parent, int step);
    void layOut();
    void addDots();
    void refresh();
    void follow(TouchIntent intent);
    void turnByWheel(const Node& node);
    bool has(int page) const { return page >= 1 && page <= options_.pageCount; }

    Game& game_;
    PagerOptions options_;
    Node strip_;
    Node dots_;
    Arrow left_;
    Arrow right_;
    Step slide_;
};

}  // namespace kestan2
