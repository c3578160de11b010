#include "catalogue/pricing.h"

namespace kestan2::items {

std::vector<const ItemRecord*> members(const ItemRecord& item) {
    std::vector<const ItemRecord*> found;
    for (const std::string& id : item.PackItemID) {
        if (const ItemRecord* member = getItem(id)) found.push_back(member);
    }
    return found;
}

std::vector<const ItemRecord*> itemsGained(const ItemRecord& item, const IsOwned& isOwned) {
    if (!item.isSet()) return {&item};
    std::vector<const ItemRecord*> open = members(item);
    std::erase_if(open, [&](const ItemRecord* member) { return isOwned(member->ItemId); });
    return open;
}

Price chargedPrice(const ItemRecord& item, const IsOwned& isOwned) {
    Price sum;
    for (const ItemRecord* gained : itemsGained(item, isOwned)) {
        sum.kp += gained->Amount;
        sum.pp += gained->Pamount;
    }
    return sum;
}

Price shownPrice(const ItemRecord& item, const IsOwned& isOwned) {
    const Price open = chargedPrice(item, isOwned);
    const Price full = chargedPrice(item, [](const std::string&) { return false; });
    return {.kp = open.kp > 0 ? open.kp : full.kp, .pp = open.pp > 0 ? open.pp : full.pp};
}

bool showsAsOwned(const ItemRecord& item, const IsOwned& isOwned) {
    if (item.isSet()) return itemsGained(item, isOwned).empty();
    return (!item.AmmoFlag || item.isUnlimitedAmmo()) && isOwned(item.ItemId);
}

bool isBuyable(const ItemRecord& item, const IsOwned& isOwned) {
    if (item.isSet()) return !showsAsOwned(item, isOwned);
    if (item.BoxNum == 1) return !isOwned(item.ItemId);
    return !item.AmmoFlag || !isOwned(unlimitedId(item.stockId()));
}

std::optional<PurchaseBonus> purchaseBonus(const ItemRecord& item) {
    if (item.NewFlag) return PurchaseBonus{"New Item Bonus. Get 5 PP", 5};
    if (item.isUnlimitedAmmo()) return PurchaseBonus{"Unlimited Bonus. Get 10 PP", 10};
    if (item.AmmoFlag && !item.isBaseAmmo()) return PurchaseBonus{"Ammo Bonus. Get 5 PP", 5};
    return std::nullopt;
}

}  // namespace kestan2::items
