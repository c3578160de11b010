#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/items.h"

namespace kestan2 {

struct Price {
    int kp = 0;
    int pp = 0;

    bool operator==(const Price&) const = default;
};

// Whether the purchase history holds an item id.
using IsOwned = std::function<bool(const std::string& itemId)>;

struct PurchaseBonus {
    std::string text;
    int pp = 0;
};

namespace items {

// The rate at which the catalogue derives prices in PP from those in KP.
inline constexpr int ppPerKp = 6;

// A set's members, in order. Any other item has none.
std::vector<const ItemRecord*> members(const ItemRecord& item);
// What a purchase records: the item itself, or those members of a set that are not owned yet.
std::vector<const ItemRecord*> itemsGained(const ItemRecord& item, const IsOwned& isOwned);

Price chargedPrice(const ItemRecord& item, const IsOwned& isOwned);
// As charged, except that a set with nothing left to pay shows its full price.
Price shownPrice(const ItemRecord& item, const IsOwned& isOwned);

// The shop's owned mark. A box of ammunition never has it.
bool showsAsOwned(const ItemRecord& item, const IsOwned& isOwned);
bool isBuyable(const ItemRecord& item, const IsOwned& isOwned);
std::optional<PurchaseBonus> purchaseBonus(const ItemRecord& item);

}  // namespace items
}  // namespace kestan2
