#include "online/restore.h"

#include <algorithm>
#include <cctype>
#include <optional>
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
constexpr std::size_t longest = 2000;

// The entries that make sense, each once, in their order and no more of them than a player could have.
// `identity` names what an entry stands for, or nothing when it makes no sense. Repeats and nonsense are
// dropped before the count, so that no number of them pushes a real entry out.
template <typename Entry, typename Identity>
std::vector<const Json*> distinct(Entry first, Entry end, Identity identity) {
    std::set<std::string> seen;
    std::vector<const Json*> kept;
    for (; first != end && kept.size() < longest; ++first) {
        const Json& entry = *first;
        const std::optional<std::string> name = identity(entry);
        if (name && seen.insert(*name).second) kept.push_back(&entry);
    }
    return kept;
}

std::string joined(std::initializer_list<std::string> fields) {
    std::string name;
    for (const std::string& field : fields) name += field + '\n';
    return name;
}

const ItemRecord* purchased(const Json& entry) {
    const std::string gunId = wire::text(entry, "gun_id");
    const ItemRecord* item = items::getItem(wire::text(entry, "item_id"));
    if (!item || !(item->AmmoFlag ? gunId.empty() || isId(gunId) : gunId == item->MatchGunID)) return nullptr;
    return item;
}

// What is bought once is had once. Boxes of ammunition are bought again and again, but each purchase at its
// own moment. Only of the first kind is the store asked: no box can be bought before the first start is
// settled.
void restorePurchases(Db& db, std::span<const Json> entries) {
    const auto identity = [](const Json& entry) -> std::optional<std::string> {
        const ItemRecord* item = purchased(entry);
        if (!item) return std::nullopt;
        return joined({item->ItemId, item->BoxNum == 1 ? "" : wire::text(entry, "buy_date")});
    };
    for (const Json* entry : distinct(entries.begin(), entries.end(), identity)) {
        const ItemRecord* item = purchased(*entry);
        if (item->BoxNum != 1 || !db.isOwned(item->ItemId)) {
            db.addHistory(wire::text(*entry, "gun_id"), item->ItemId, item->AmmoFlag,
                          wire::text(*entry, "buy_date"));
        }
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

// The part that it is, or of which it is a piece, in its own place. Anything else has no picture, and would
// leave the gun without a slide or a trigger to touch.
const ItemRecord* partFitted(const Json& entry) {
    const GunRecord* gun = guns::getGun(wire::text(entry, "gun_id"));
    if (!gun) return nullptr;
    const std::string category = wire::text(entry, "category");
    const std::string itemId = wire::text(entry, "item_id");
    const auto fitted = std::ranges::find_if(items::getItemList(), [&](const ItemRecord& part) {
        if (part.MatchGunID != gun->GunId || part.isSet() || !itemId.starts_with(part.ItemId)) return false;
        const std::string suffix = itemId.substr(part.ItemId.size());
        return category == part.PartsCategory + suffix &&
               (suffix.empty() ||
                std::ranges::count(items::pieceSuffixes(*gun, part.PartsCategory), suffix) > 0);
    });
    return fitted == items::getItemList().end() ? nullptr : &*fitted;
}

// Each entry replaces the part fitted before it in its place, so the last of each place holds, and only if
// the player owns it, as the purchases restored before it may show.
void restoreParts(Db& db, std::span<const Json> entries) {
    const auto identity = [](const Json& entry) -> std::optional<std::string> {
        if (!partFitted(entry)) return std::nullopt;
        return joined(
            {wire::text(entry, "gun_id"), wire::text(entry, "category"), wire::text(entry, "item_id")});
    };
    std::set<std::pair<std::string, std::string>> places;
    for (const Json* entry : distinct(entries.rbegin(), entries.rend(), identity)) {
        const std::string gunId = wire::text(*entry, "gun_id"), category = wire::text(*entry, "category");
        if (!places.contains({gunId, category}) && db.isOwned(partFitted(*entry)->ItemId)) {
            places.emplace(gunId, category);
            db.addCustom(gunId, category, wire::text(*entry, "item_id"));
        }
    }
}

struct Day {
    int y, m, d;
};

std::optional<Day> dayOf(const Json& entry) {
    const Day day{count(entry, "y"), count(entry, "m"), count(entry, "d")};
    if (day.y > 0 && day.m >= 1 && day.m <= 12 && day.d >= 1 && day.d <= 31) return day;
    return std::nullopt;
}

void restoreDays(Db& db, std::span<const Json> entries) {
    const auto identity = [](const Json& entry) -> std::optional<std::string> {
        const auto day = dayOf(entry);
        if (!day) return std::nullopt;
        return joined({std::to_string(day->y), std::to_string(day->m), std::to_string(day->d)});
    };
    for (const Json* entry : distinct(entries.begin(), entries.end(), identity)) {
        const Day day = *dayOf(*entry);
        if (!db.hasPlayDate({day.y, day.m, day.d})) db.setPlayDate(day.y, day.m, day.d);
    }
}

void restoreUnlocks(Db& db, std::span<const Json> entries) {
    const auto identity = [](const Json& entry) -> std::optional<std::string> {
        std::string gunId = wire::text(entry, "gun_id");
        if (!isId(gunId)) return std::nullopt;
        return gunId;
    };
    for (const Json* entry : distinct(entries.begin(), entries.end(), identity)) {
        const std::string gunId = wire::text(*entry, "gun_id");
        logLine(gunId);
        db.setUnlockGun(gunId);
    }
}

// The server is told of the days, but never of the guns that they brought.
void unlockBonusGuns(Db& db) {
    int daysLeft = db.getPlayDate();
    for (const BonusRecord& day : bonus::getBonusList()) {
        if (daysLeft-- > 0 && day.BonusType == BonusKind::gun) db.setUnlockGun(day.ItemID);
    }
}

}  // namespace

RestoreOutcome restore(Db& db, const HttpResponse& answer) {
    if (answer.tooLarge) return RestoreOutcome::tooLarge;
    const Json copy = wire::decode(answer);
    if (!copy.contains("point")) return RestoreOutcome::noAnswer;
    // Rather no balance than one cut down to nothing.
    for (const char* balance : {"point", "play_point"}) {
        if (copy.contains(balance) && !wire::number(copy, balance)) return RestoreOutcome::unreadable;
    }

    const bool stored = db.transaction([&] {
        restorePurchases(db, wire::list(copy, "buy"));
        restoreStocks(db, wire::list(copy, "ammo"));
        restoreParts(db, wire::list(copy, "custom"));
        db.setPoint(count(copy, "point"));
        db.setPlayPoint(count(copy, "play_point"));
        restoreDays(db, wire::list(copy, "daily_bonus"));
        restoreUnlocks(db, wire::list(copy, "unlock_gun"));
        unlockBonusGuns(db);
        if (const auto issue = copy.find("issue"); issue != copy.end() && issue->is_object()) {
            db.setAllIssue(count(*issue, "win"), count(*issue, "lose"), count(*issue, "dis"),
                           count(*issue, "draw"));
        }
        db.setConfigRepaire(RepairFlag::restored);
    });
    return stored ? RestoreOutcome::restored : RestoreOutcome::notStored;
}

}  // namespace kestan2
