#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/language.h"

namespace kestan2 {

// How the icons of an ammunition line up, in pixels.
struct IconRow {
    int spacing = 18;
    int offset = 80;  // Above the bottom of the screen.
};

// Ammunition, a gun part, or a set of parts.
struct ItemRecord {
    bool NewFlag = false;
    std::string ItemId;
    std::string ItemName;
    bool AmmoFlag = false;
    std::string ParentItemID;    // The base ammunition of a pack or an unlimited item.
    std::string MatchGunID;      // The gun of a part.
    std::string CustomCategory;  // The filters of the parts window: "grip", ...
    std::string CustomColor;     // ... and "BK", "TN", "OD", "SV", "WH", "CM" or "etc".
    std::string PartsCategory;   // The slot of a part. A set has none.
    int BoxNum = 1;              // Rounds that a purchase adds; 1 for what is bought once.
    int Amount = 0;              // KP.
    int Pamount = 0;             // PP; 0 when it is not sold for PP.
    int InitBoxNum = 0;
    double Power = 0;
    bool NoSell = false;
    std::string SummaryEN;
    std::string SummaryJP;
    std::vector<std::string> PackItemID;  // The members of a set.
    double Stable = 0;
    double Accuracy = 0;
    double ZoomPer = 0;
    bool Silent = false;

    // Parts.
    bool suppressorCaption = false;   // The gun's thumbnail says that a suppressor is fitted.
    bool replacesFixedOptic = false;  // The range shows the gun's second, unmagnified reticle.

    // Ammunition.
    IconRow footerIcons;
    IconRow rangeIcons;
    bool inAmmoPanel = true;
    bool grantsUnlimited = false;  // A pack no longer sold, whose owners get its base without limit.

    bool isSet() const { return !PackItemID.empty(); }
    bool isBaseAmmo() const { return AmmoFlag && ParentItemID.empty(); }
    bool isUnlimitedAmmo() const;
    // The base ammunition whose stock a purchase of this ammunition fills.
    const std::string& stockId() const { return ParentItemID.empty() ? ItemId : ParentItemID; }
};

namespace items {

// The ammunition of the under-barrel launchers.
inline constexpr const char* grenadeAmmoId = "40gl";

// Entries live as long as the program.
const std::vector<ItemRecord>& getItemList();
const ItemRecord* getItem(std::string_view itemId);
std::vector<const ItemRecord*> getItemAmmo();
// What the shop offers for a gun: ammunition first, then parts.
std::vector<const ItemRecord*> getItemGunList(std::string_view gunId, std::string_view ammoId = {});
// Every `PartsCategory` that some item has.
std::set<std::string> getUniqueItem();

// The item's summary: a few lines, separated by "\n".
const std::string& getText(const ItemRecord& item, Language language);

// The id of the item that makes a base ammunition unlimited.
std::string unlimitedId(std::string_view ammoId);

// Paths under the base directory of the gun images.
std::string largePicture(const ItemRecord& item);
std::string smallPicture(const ItemRecord& item);

}  // namespace items
}  // namespace kestan2
