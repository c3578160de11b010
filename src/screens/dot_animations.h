#pragma once

#include <span>

#include "engine/node.h"
#include "engine/random.h"

// Two ornaments for the gun list, made for 200 dots that set off 10 ms apart. Nothing starts them.
namespace kestan2 {

// Lines the dots up at one random height.
void levelDots(std::span<const Node> dots, Random& random);

// Sends the dots, and a scan line with the first of them, across the screen from its left edge.
void sweepDots(std::span<const Node> dots, const Node& scanLine);

}  // namespace kestan2
