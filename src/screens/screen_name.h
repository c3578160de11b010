#pragma once

#include <string>

#include "ui/keypad.h"
#include "ui/utils.h"

namespace kestan2 {

// Asks for the nickname that online matches need, on the way to the range.
class ScreenNameScene : public Scene {
public:
    ScreenNameScene(Game& game, const Node& view, SceneParams params);

    void exitScene() override;

private:
    void addKeyboard();
    void addKey(const std::string& id, const std::string& image, Vec2 at, Action action);
    void confirm();
    void gotoRange() const;

    Game& game_;
    Node view_;
    SceneParams params_;
    TypedRow nickname_;
};

}  // namespace kestan2
