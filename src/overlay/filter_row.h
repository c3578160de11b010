#pragma once

#include <span>
#include <string>

#include "engine/node.h"

namespace kestan2 {

struct Game;

// A row of filter buttons of the parts window, of which one is selected: at first the first.
class FilterRow {
public:
    // An id names a button's image too, and is what the store filters by.
    FilterRow(Game& game, const Node& parent, float y, std::span<const char* const> ids,
              const Action& onChange);
    FilterRow(const FilterRow&) = delete;
    FilterRow& operator=(const FilterRow&) = delete;

    std::string selected() const { return selected_.id(); }

private:
    void select(const Node& button);

    Node marker_, selected_;
};

}  // namespace kestan2
