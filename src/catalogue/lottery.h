#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/language.h"
#include "engine/random.h"

namespace kestan2 {

enum class Currency { kp, pp };

// "KP" or "PP".
std::string currencyName(Currency currency);

// A lottery machine.
struct GachaRecord {
    std::string GachaID;
    std::string TitleEN;
    std::string TitleJP;
    Currency PayType = Currency::pp;
    int Round1 = 100;  // The price of one, two and three draws.
    int Round2 = 200;
    int Round3 = 300;
    std::string Image;  // Under "shared/images/".
};

// One of a machine's prizes.
struct GachaItemRecord {
    std::string GachaID;
    std::string GachaItemID;
    std::string ItemId;
    double GachaPer = 0.01;  // It wins its own test once in 100 × `GachaPer` draws.
};

namespace items {

const std::vector<GachaRecord>& getGachaList();
const GachaRecord* getGacha(std::string_view gachaId);
std::vector<const GachaItemRecord*> getGachaItems(std::string_view gachaId);
const GachaItemRecord* getGachaItem(std::string_view gachaItemId);

// The machine's title.
const std::string& getText(const GachaRecord& machine, Language language);

// Draws the `GachaItemID` of one of `prizes`, which it leaves sorted by `GachaPer`.
std::optional<std::string> lotteryGacha(std::vector<const GachaItemRecord*>& prizes, Random& random);

}  // namespace items
}  // namespace kestan2
