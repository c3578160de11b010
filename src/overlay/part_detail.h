#pragma once

#include "catalogue/items.h"
#include "engine/node.h"

namespace kestan2 {

struct Game;

// Opens a part's picture, summary and ratings over everything else in `view`.
void showPartDetail(Game& game, const Node& view, const ItemRecord& item);

}  // namespace kestan2
