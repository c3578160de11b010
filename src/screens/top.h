#pragma once

#include <string>

#include "engine/scene.h"

namespace kestan2 {

struct Game;

// The title. A tap leads through the daily bonus to the gun list; three letters of the logo take tap codes.
class TopScene : public Scene {
public:
    TopScene(Game& game, const Node& view);

    void exitScene() override;

private:
    void addZones(const Node& view);
    void tapZone(char zone);

    Game& game_;
    // The zones tapped so far. Only the first four count, so a title takes one code at most.
    std::string taps_;
};

}  // namespace kestan2
