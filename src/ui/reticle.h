#pragma once

#include "engine/node.h"
#include "engine/random.h"

namespace kestan2 {

// A group in which rows of random glyphs type themselves out, block after block, until it is removed. Each
// block starts at a random point of `box`. `random` must outlive the group.
Node TextAnime(const Node& parent, Random& random, float alpha, const Rect& box);

}  // namespace kestan2
