#include "online/restore.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "catalogue/bonus.h"
#include "catalogue/items.h"
#include "catalogue/slots.h"
#include "engine/log.h"
#include "online/wire.h"

namespace kestan2 {
namespace {

using wire::Json;

// Ids become parts of file paths.
bool isId(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return c == '_' || (c < 128 && std::isalnum(c));
    });
}

int count(const Json& object, const char* key) {
    return std::max(0, wire::number(object, key).value_or(0));
}

// No player has more purchases, parts fitted, days or guns than this, and each entry costs a search of the
// store.
std::span<const Json> shortList(const Json& copy, const char* key) {
    constexpr std::size_t longest = 2000;
    const std::span<const Json> entries = wire::list(copy, key);
    return entries.first(std::min(entries.size(), longest));
}

// What is bought once is had once. Boxes of ammunition are bought again and again, but each purchase at its
// own moment. Only of the first kind is the store asked: no box can be bought before the first start is
// settled.
void restorePurchases(Db& db, std::span<const Json> entries) {
    std::set<std::pair<std::string, std::string>> boxes;
    for (const Json& entry : entries) {
        const std::string gunId = wire::text(entry, "gun_id");
        const ItemRecord* item = items::getItem(wire::text(entry, "item_id"));
        if (!item || !(item->AmmoFlag ? gunId.empty() || isId(gunId) : gunId == item->MatchGunID)) continue;
        const std::string date = wire::text(entry, "buy_date");
        const bool isNew =
            item->BoxNum == 1 ? !db.isOwned(item->ItemId) : boxes.emplace(item->ItemId, date).second;
        if (isNew) db.addHistory(gunId, item->ItemId, item->AmmoFlag, date);
    }
}

// The last count of each ammunition holds.
void restoreStocks(Db& db, std::span<const Json> entries) {
    std::map<std::string, int> stocks;
    for (const Json& entry : entries) {
        const auto stock = wire::number(entry, "stock_ammo");
        if (stock) stocks[wire::text(entry, "item_id")] = std::max(0, *stock);
    }
    for (const auto& [itemId, stock] : stocks) {
        if (items::getItem(itemId)) db.setAmmo(itemId, stock);
    }
}

// Whether it is one of the gun's parts, or a piece of one, in its own place. Anything else has no picture,
// and would leave the gun without a slide or a trigger to touch.
bool fits(const GunRecord& gun, const std::string& category, const std::string& itemId) {
    return std::ranges::any_of(items::getItemList(), [&](const ItemRecord& part) {
        if (part.MatchGunID != gun.GunId || part.isSet() || !itemId.starts_with(part.ItemId)) return false;
        const std::string suffix = itemId.substr(part.ItemId.size());
        return category == part.PartsCategory + suffix &&
               (suffix.empty() ||
                std::ranges::count(items::pieceSuffixes(gun, part.PartsCategory), suffix) > 0);
    });
}

void restorePart(Db& db, const Json& entry) {
    const GunRecord* gun = guns::getGun(wire::text(entry, "gun_id"));
    const std::string category = wire::text(entry, "category");
    const std::string itemId = wire::text(entry, "item_id");
    if (gun && fits(*gun, category, itemId)) db.addCustom(gun->GunId, category, itemId);
}

void restoreDay(Db& db, const Json& entry) {
    const int y = count(entry, "y"), m = count(entry, "m"), d = count(entry, "d");
    if (y > 0 && m >= 1 && m <= 12 && d >= 1 && d <= 31 && !db.hasPlayDate({y, m, d})) {
        db.setPlayDate(y, m, d);
    }
}

void restoreUnlock(Db& db, const Json& entry) {
    const std::string gunId = wire::text(entry, "gun_id");
    if (!isId(gunId)) return;
    logLine(gunId);
    db.setUnlockGun(gunId);
}

// The server is told of the days, but never of the guns that they brought.
void unlockBonusGuns(Db& db) {
    int daysLeft = db.getPlayDate();
    for (const BonusRecord& day : bonus::getBonusList()) {
        if (daysLeft-- > 0 && day.BonusType == BonusKind::gun) db.setUnlockGun(day.ItemID);
    }
}

}  // namespace

bool restore(Db& db, const HttpResponse& answer) {
    const Json copy = wire::decode(answer);
    if (!wire::number(copy, "point")) return false;

    return db.transaction([&] {
        restorePurchases(db, shortList(copy, "buy"));
        restoreStocks(db, wire::list(copy, "ammo"));
        for (const Json& entry : shortList(copy, "custom")) restorePart(db, entry);
        db.setPoint(count(copy, "point"));
        db.setPlayPoint(count(copy, "play_point"));
        for (const Json& entry : shortList(copy, "daily_bonus")) restoreDay(db, entry);
        for (const Json& entry : shortList(copy, "unlock_gun")) restoreUnlock(db, entry);
        unlockBonusGuns(db);
        if (const auto issue = copy.find("issue"); issue != copy.end() && issue->is_object()) {
            db.setAllIssue(count(*issue, "win"), count(*issue, "lose"), count(*issue, "dis"),
                           count(*issue, "draw"));
        }
        db.setConfigRepaire(RepairFlag::restored);
    });
}

}  // namespace kestan2
