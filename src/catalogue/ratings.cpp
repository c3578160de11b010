#include "catalogue/ratings.h"

#include <algorithm>
#include <cmath>

namespace kestan2 {
namespace {

// The catalogue's figures are decimal fractions, which a double may miss by a hair on either side of a step.
constexpr double hair = 1e-9;

int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5 + hair));
}

SpecRating plain(double raw, double scale) {
    return {.base = roundHalfUp(raw * scale)};
}

SpecRating improved(double raw, double partSum, double scale) {
    constexpr double cap = 90;
    SpecRating rating = plain(raw, scale);
    rating.bonus = roundHalfUp(std::min(rating.base * partSum / 8, cap - rating.base) * scale);
    return rating;
}

}  // namespace

std::string starRating(double value) {
    if (value <= 0) return "N/A";
    const int count = std::clamp(static_cast<int>(std::ceil(value * 5 - hair)), 1, 5);
    std::string stars;
    for (int i = 0; i < count; ++i) stars += "★";
    return stars;
}

bool hasStarRating(const ItemRecord& item) {
    return item.Accuracy > 0 || item.Stable > 0;
}

SpecRatings specRatings(const GunRecord& gun, const std::vector<std::string>& fittedItemIds, double scale) {
    double accuracy = 0;
    double stable = 0;
    for (const std::string& id : fittedItemIds) {
        if (const ItemRecord* part = items::getItem(id)) {
            accuracy += part->Accuracy;
            stable += part->Stable;
        }
    }
    const ItemRecord* ammo = items::getItem(gun.ItemId);
    return {.power = plain(ammo != nullptr ? ammo->Power * 100 : 0, scale),
            .accuracy = improved((gun.Accuracy - 0.2) * 100, accuracy + stable, scale),
            .recoil = improved((160 - gun.RecoilY) / 2, stable, scale),
            .range = plain(gun.Range >= 2000 ? 99 : gun.Range / 10, scale)};
}

}  // namespace kestan2
