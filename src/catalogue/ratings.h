#pragma once

#include <string>
#include <vector>

#include "catalogue/guns.h"
#include "catalogue/items.h"

namespace kestan2 {

// "★" to "★★★★★" for a part's `Accuracy` or `Stable`, and "N/A" when it has none.
std::string starRating(double value);
// An item with neither rating shows no rating texts at all.
bool hasStarRating(const ItemRecord& item);

// One bar, in points: the gun's own figure and what its parts add.
struct SpecRating {
    int base = 0;
    int bonus = 0;

    bool operator==(const SpecRating&) const = default;
};

struct SpecRatings {
    SpecRating power;
    SpecRating accuracy;
    SpecRating recoil;  // More is less recoil.
    SpecRating range;

    bool operator==(const SpecRatings&) const = default;
};

// A full bar is 100 × `scale` points; a rating may run past it. Ids that are no item, such as those of a
// part's pieces, add nothing.
SpecRatings specRatings(const GunRecord& gun, const std::vector<std::string>& fittedItemIds,
                        double scale = 1);

}  // namespace kestan2
