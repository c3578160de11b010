#include "screens/daily_bonus.h"

#include <fmt/core.h>

#include "catalogue/bonus.h"
#include "catalogue/items.h"
#include "screens/bonus_window.h"
#include "ui/game.h"
#include "ui/pp_event.h"

namespace kestan2 {
namespace {

// Stores the day and its prize together or not at all, and then tells the server.
bool grant(Game& game, const BonusRecord& prize) {
    Db& db = game.db;
    const bool isNewItem = prize.BonusType == BonusKind::item && !db.isOwned(prize.ItemID);
    const ItemRecord* item = isNewItem ? items::getItem(prize.ItemID) : nullptr;
    const std::string date = db.dateText();

    DateRecord today;
    const auto record = [&] {
        today = db.addPlayDate();
        if (item) db.addHistory(item->MatchGunID, item->ItemId, item->AmmoFlag, date);
        if (prize.BonusType == BonusKind::gun) db.setUnlockGun(prize.ItemID);
    };
    const bool stored =
        prize.pp > 0 ? pointGetEvent(game, fmt::format("Today Bonus {} PP", prize.pp), prize.pp, record)
                     : db.transaction(record);
    if (!stored) return false;

    game.server.setDailyBonusRequest(today);
    if (item) game.server.buyHistoryAddRequest(item->MatchGunID, item->ItemId, date);
    return true;
}

}  // namespace

void runDailyBonus(Game& game) {
    const auto moveOn = [&game] { game.utils.moveScene(Page::gunlist, {}, Caption::shown); };
    const auto& prizes = bonus::getBonusList();
    const int daysBefore = game.db.getPlayDateCount();
    const bool isDue = !game.db.getPlayDateNow() && daysBefore < std::ssize(prizes);
    if (isDue && grant(game, prizes[static_cast<std::size_t>(daysBefore)])) {
        openBonusWindow(game, daysBefore + 1, moveOn);
    } else {
        moveOn();
    }
}

}  // namespace kestan2
