#pragma once

#include <string>

#include "engine/node.h"

namespace kestan2 {

struct Game;

// Keys for entering a number, and the row in which its digits appear. A handle: the nodes hold the state.
class Keypad {
public:
    struct Layout {
        // The centres of the key "1" and of the first digit.
        Vec2 firstKey;
        Vec2 firstDigit;
        int mostDigits = 8;
    };

    Keypad(Game& game, const Node& parent, const Layout& layout);

    std::string digits() const;

private:
    Node row_;
};

}  // namespace kestan2
