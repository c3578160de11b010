#include "catalogue/items.h"

#include <algorithm>
#include <iterator>

#include "catalogue/ammunition.h"
#include "catalogue/guns.h"
#include "catalogue/lookup.h"
#include "catalogue/parts/parts.h"

namespace kestan2 {

bool ItemRecord::isUnlimitedAmmo() const {
    return AmmoFlag && ItemId == items::unlimitedId(ParentItemID);
}

namespace items {
namespace {

std::string pictureStem(const ItemRecord& item) {
    const std::string folder = item.MatchGunID.empty() ? "extra" : item.MatchGunID + "/items/thumb";
    return "guns_images/" + folder + "/" + item.ItemId;
}

}  // namespace

const std::vector<ItemRecord>& getItemList() {
    static const std::vector<ItemRecord> list = [] {
        std::vector<ItemRecord> all = ammunition();
        std::ranges::move(allParts(), std::back_inserter(all));
        return all;
    }();
    return list;
}

const ItemRecord* getItem(std::string_view itemId) {
    return lookup::first(getItemList(), &ItemRecord::ItemId, itemId);
}

std::vector<const ItemRecord*> getItemAmmo() {
    return lookup::all(getItemList(), [](const ItemRecord& item) { return item.AmmoFlag; });
}

std::vector<const ItemRecord*> getItemGunList(std::string_view gunId, std::string_view ammoId) {
    const GunRecord* gun = guns::getGun(gunId);
    const bool listsGrenades = gun != nullptr && gun->listsGrenades;
    // One pass gives the shop's order, since the catalogue has all ammunition before the parts.
    return lookup::all(getItemList(), [&](const ItemRecord& item) {
        if (!item.AmmoFlag) return item.MatchGunID == gunId && !item.NoSell;
        if (item.grantsUnlimited) return false;
        return item.stockId() == ammoId || (listsGrenades && item.stockId() == grenadeAmmoId);
    });
}

std::set<std::string> getUniqueItem() {
    std::set<std::string> categories;
    for (const ItemRecord& item : getItemList()) categories.insert(item.PartsCategory);
    return categories;
}

const std::string& getText(const ItemRecord& item, Language language) {
    return language == Language::ja ? item.SummaryJP : item.SummaryEN;
}

std::string unlimitedId(std::string_view ammoId) {
    return std::string(ammoId) + "_unlimited";
}

std::string largePicture(const ItemRecord& item) {
    return pictureStem(item) + ".jpg";
}

std::string smallPicture(const ItemRecord& item) {
    return pictureStem(item) + "_s.jpg";
}

}  // namespace items
}  // namespace kestan2
