#pragma once

#include <map>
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
    // The desktop's keyboard presses the keys on the screen, as a finger would.
    void listenToKeyboard();
    void press(char key) const;
    void confirm();
    void gotoRange() const;

    Game& game_;
    Node view_;
    SceneParams params_;
    TypedRow nickname_;
    // By the character that each types; '\b' is the delete key and '\n' the OK button.
    std::map<char, Node> keys_;
};

}  // namespace kestan2
