#pragma once

#include <string>

#include "engine/node.h"

namespace kestan2 {

struct Game;

// The characters entered with keys on the screen, evenly spaced. A handle: the nodes hold the state.
class TypedRow {
public:
    struct Layout {
        // The centre of the first character.
        Vec2 first;
        float spacing = 0;
        float size = 0;
        std::size_t longest = 0;
    };

    TypedRow() = default;
    TypedRow(const Node& parent, const Layout& layout);

    // A full row takes no more.
    void type(char character) const;
    void erase() const;
    std::string text() const;

private:
    Node row_;
    Layout layout_;
};

// Adds the keys that enter a number into `row`. `firstKey` is the centre of the key "1".
void addKeypad(Game& game, const Node& parent, Vec2 firstKey, const TypedRow& row);

}  // namespace kestan2
