#include "screens/checkout.h"

#include "ui/game.h"

namespace kestan2 {

int balance(const Game& game, Currency currency) {
    return (currency == Currency::kp ? game.db.getPoint() : game.db.getPlayPoint()).point;
}

Checkout::Checkout(Game& game) : game_(game), date_(game.db.dateText()) {}

Payment Checkout::pay(Currency currency, int price, const std::function<void()>& deliver) {
    const int rest = balance(game_, currency) - price;
    if (rest < 0) return Payment::pointsShort;

    const bool stored = game_.db.transaction([&] {
        deliver();
        if (currency == Currency::kp) {
            game_.db.setPoint(rest);
        } else {
            game_.db.setPlayPoint(rest);
        }
    });
    if (!stored) return Payment::notStored;
    tellServer(currency);
    return Payment::made;
}

void Checkout::grant(const ItemRecord& item) {
    for (const ItemRecord* gained : items::itemsGained(item, game_.db.ownership())) {
        game_.db.addHistory(gained->MatchGunID, gained->ItemId, gained->AmmoFlag, date_);
        if (gained->AmmoFlag) game_.db.addAmmo(gained->stockId(), gained->BoxNum);
        granted_.push_back(gained);
    }
}

void Checkout::tellServer(Currency currency) {
    for (const ItemRecord* item : granted_) {
        game_.server.buyHistoryAddRequest(item->MatchGunID, item->ItemId, date_);
    }
    if (currency == Currency::kp) {
        game_.server.setPointRequest(balance(game_, currency));
    } else {
        game_.server.setPlayPointRequest(balance(game_, currency));
    }
}

}  // namespace kestan2
