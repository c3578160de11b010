#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/guns.h"

namespace kestan2::items {

// A place on a gun that takes one part.
struct Slot {
    std::string category;             // The `PartsCategory` of its parts.
    std::string filter;               // Their `CustomCategory`.
    std::vector<std::string> pieces;  // Suffixes of the further images that every gun draws of them.
};

std::span<const Slot> getSlots();
const Slot* getSlot(std::string_view category);

// The suffixes of all pieces that this gun draws apart for a part of that slot, in the order they are stored.
std::vector<std::string> pieceSuffixes(const GunRecord& gun, std::string_view category);

}  // namespace kestan2::items
