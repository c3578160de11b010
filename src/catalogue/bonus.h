#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestan2 {

enum class BonusKind { pp, item, gun };

// One day of the login bonus.
struct BonusRecord {
    std::string BonusId;  // "001" to "030".
    std::string BonusName;
    BonusKind BonusType = BonusKind::pp;
    int pp = 0;
    std::string ItemID;  // The item or the gun.
    std::string Img;     // Under "guns_images/".
};

namespace bonus {

// In day order.
const std::vector<BonusRecord>& getBonusList();
const BonusRecord* getBonus(std::string_view bonusId);

}  // namespace bonus
}  // namespace kestan2
