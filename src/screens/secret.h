#pragma once

#include <string>

#include "engine/scene.h"

namespace kestan2 {

struct Game;

// Takes a promotion code, which is worth KP. It is visited from the title, and returns there.
class SecretScene : public Scene {
public:
    SecretScene(Game& game, const Node& view);

private:
    void submit(const std::string& code);
    void send();

    Game& game_;
    Node status_;
    Node form_;
    Node sendButton_;
    // What was last submitted from the keyboard.
    std::string code_;
};

}  // namespace kestan2
