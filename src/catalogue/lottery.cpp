#include "catalogue/lottery.h"

#include <algorithm>
#include <cmath>

#include "catalogue/lookup.h"

namespace kestan2 {

std::string currencyName(Currency currency) {
    return currency == Currency::kp ? "KP" : "PP";
}

namespace items {
namespace {

const std::vector<GachaItemRecord>& allPrizes() {
    static const std::vector<GachaItemRecord> table = {
        {"1", "101", "m870_pack01", 0.3},
        {"1", "102", "m870_stock01", 0.3},
        {"1", "103", "m870_slide01", 0.2},
        {"1", "104", "m500_pack01", 0.3},
        {"1", "105", "m500_magazinecatch01", 0.2},
        {"1", "106", "m500_hammer01", 0.1},
        {"2", "201", "scarl_module_upper_b03", 0.3},
        {"2", "202", "scarl_pack02", 0.2},
        {"2", "203", "scarl_module_lower_a01", 0.3},
        {"2", "204", "scarl_stockpipe02", 0.2},
        {"2", "205", "scarl_muzzle02", 0.1},
        {"2", "206", "scarl_muzzle01", 0.1},
    };
    return table;
}

}  // namespace

const std::vector<GachaRecord>& getGachaList() {
    static const std::vector<GachaRecord> table = {
        {.GachaID = "1",
         .TitleEN = "Normal COLLECTION",
         .TitleJP = "ガチャ",
         .PayType = Currency::pp,
         .Image = "gacha1.jpg"},
        {.GachaID = "2",
         .TitleEN = "Rare COLLECTION",
         .TitleJP = "レアガチャ",
         .PayType = Currency::kp,
         .Image = "gacha2.jpg"},
    };
    return table;
}

const GachaRecord* getGacha(std::string_view gachaId) {
    return lookup::first(getGachaList(), &GachaRecord::GachaID, gachaId);
}

std::vector<const GachaItemRecord*> getGachaItems(std::string_view gachaId) {
    return lookup::all(allPrizes(), [&](const GachaItemRecord& prize) { return prize.GachaID == gachaId; });
}

const GachaItemRecord* getGachaItem(std::string_view gachaItemId) {
    return lookup::first(allPrizes(), &GachaItemRecord::GachaItemID, gachaItemId);
}

const std::string& getText(const GachaRecord& machine, Language language) {
    return language == Language::ja ? machine.TitleJP : machine.TitleEN;
}

std::optional<std::string> lotteryGacha(std::vector<const GachaItemRecord*>& prizes, Random& random) {
    if (prizes.empty()) return std::nullopt;
    std::ranges::stable_sort(prizes, {}, &GachaItemRecord::GachaPer);

    const GachaItemRecord* won = nullptr;
    for (const GachaItemRecord* prize : prizes) {
        if (random.between(1, static_cast<int>(std::lround(prize->GachaPer * 100))) == 1) won = prize;
    }
    if (won == nullptr) {
        // Nobody leaves empty-handed: the last half of the list is the consolation pool.
        const int count = static_cast<int>(prizes.size());
        won = prizes[random.between(count - std::max(count / 2, 1), count - 1)];
    }
    return won->GachaItemID;
}

}  // namespace items
}  // namespace kestan2
