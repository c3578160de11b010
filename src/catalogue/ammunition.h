#pragma once

#include <vector>

#include "catalogue/items.h"

namespace kestan2::items {

// The first section of the item catalogue: each base ammunition with its pack and its unlimited item.
std::vector<ItemRecord> ammunition();

}  // namespace kestan2::items
