#pragma once

#include <string>
#include <vector>

#include "catalogue/guns.h"

namespace kestan2::range {

// A gun, and what the parts fitted to it mean on the range.
struct Loadout {
    const GunRecord& gun;
    // The sight picture is this path with ".png", and with "_shadow.png" for the layer that lags behind.
    std::string reticle;
    float zoomScale = 1;
    bool isSilencer = false;
    // 0 without a bipod, else the share of the breath's sway that the bipod leaves.
    float isBipod = 0;
};

// Ids that are no item, such as those of a part's pieces, count for nothing.
Loadout loadoutOf(const GunRecord& gun, const std::vector<std::string>& fittedItemIds);

}  // namespace kestan2::range
