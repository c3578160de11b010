#include "catalogue/bonus.h"

#include <fmt/core.h>

#include "catalogue/lookup.h"

namespace kestan2::bonus {
namespace {

constexpr int dayCount = 30;
constexpr int everydayPoints = 100;

BonusRecord points(int pp) {
    return {.BonusName = fmt::format("PP +{}", pp),
            .pp = pp,
            .Img = pp > everydayPoints ? "extra/coin_pp.jpg" : "extra/coin_pps.jpg"};
}

BonusRecord part(const char* name, const char* gunId, const char* itemId) {
    return {.BonusName = name,
            .BonusType = BonusKind::item,
            .ItemID = itemId,
            .Img = fmt::format("{}/items/thumb/{}.jpg", gunId, itemId)};
}

BonusRecord gun(const char* name, const char* gunId) {
    return {.BonusName = name,
            .BonusType = BonusKind::gun,
            .ItemID = gunId,
            .Img = fmt::format("extra/{}.jpg", gunId)};
}

BonusRecord giftOfDay(int day) {
    switch (day) {
    case 1: return points(2000);
    case 2: return part("M4A1 Dat-sight", "m4a1", "m4a1_module_upper_b07");
    case 6: return part("AK-47 Bipod", "ak47", "ak47_bipod01");
    case 10:
    case 20: return points(500);
    case 13: return part("M1911 Art grip", "m1911", "m1911_grip06");
    case 19: return gun("M2HB", "m2hb");
    case 24: return part("M500 Leopard grip", "m500", "m500_grip01");
    case 30: return gun("M134 MINI-GUN", "m134");
    default: return points(everydayPoints);
    }
}

}  // namespace

const std::vector<BonusRecord>& getBonusList() {
    static const std::vector<BonusRecord> table = [] {
        std::vector<BonusRecord> days;
        for (int day = 1; day <= dayCount; ++day) {
            days.push_back(giftOfDay(day));
            days.back().BonusId = fmt::format("{:03}", day);
        }
        return days;
    }();
    return table;
}

const BonusRecord* getBonus(std::string_view bonusId) {
    return lookup::first(getBonusList(), &BonusRecord::BonusId, bonusId);
}

}  // namespace kestan2::bonus
