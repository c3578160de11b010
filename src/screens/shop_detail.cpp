#include "screens/shop_detail.h"

#include <fmt/core.h>

#include "screens/checkout.h"
#include "screens/page_frame.h"
#include "ui/dialog.h"
#include "ui/game.h"
#include "ui/item_view.h"
#include "ui/pp_event.h"

namespace kestan2 {
namespace {

constexpr float upperRowY = DspH - 140;
constexpr float lowerRowY = DspH - 60;

int inCurrency(Price price, Currency currency) {
    return currency == Currency::kp ? price.kp : price.pp;
}

}  // namespace

ShopDetailScene::ShopDetailScene(Game& game, Node view, const SceneParams& params)
    : game_(game),
      view_(std::move(view)),
      item_(items::getItem(params.item_id)),
      shop_{.page = Page::shop, .gun_id = params.gun_id, .now_page = params.now_page} {
    addBackground(view_);
    menu_ = addHeader(game, view_,
                      {.title = item_ ? item_->ItemName : params.item_id,
                       .image = "shared/images/header_shop.png",
                       .returnTo = shop_});
    if (!item_) return;

    addFramedPicture(view_, *item_).moveTo({170, DspH / 2 + 30});
    addSummary(view_, *item_, game.language(), {350, 80}, 440);
    addStarRatings(view_, *item_);
    addMembers();
    if (item_->BoxNum != 1) {
        view_.addText(fmt::format("+ {}", item_->BoxNum), 25)
            .setAnchor(anchor::left)
            .moveTo({DspW - 300, lowerRowY});
    }
    const bool soldForPp = item_->Pamount > 0 || item_->isSet();
    addPriceRow(Currency::kp, soldForPp ? upperRowY : lowerRowY);
    if (soldForPp) addPriceRow(Currency::pp, lowerRowY);
    view_.addRect({{DspW - 300, DspH - 40}, {300, 2}}, colors::teal);
}

void ShopDetailScene::addMembers() {
    int index = 0;
    for (const ItemRecord* member : items::members(*item_)) {
        view_.addText(member->ItemName, 12)
            .setMaxWidth(140)
            .setAnchor(anchor::topLeft)
            .moveTo({350 + index % 3 * 150, 170 + index / 3 * 20})
            .setAlpha(game_.db.isOwned(member->ItemId) ? 0.5 : 1);
        ++index;
    }
}

void ShopDetailScene::addPriceRow(Currency currency, float y) {
    const bool kp = currency == Currency::kp;
    const std::string unit = currencyName(currency);
    const IsOwned isOwned = game_.db.ownership();
    view_
        .addText(fmt::format("YOUR {} POINT  {} {}", kp ? "KESTAN" : "PLAY", balance(game_, currency), unit),
                 14)
        .setAnchor(anchor::right)
        .moveTo({DspW - 10, y - 30});
    view_.addText(fmt::format("{} {}", inCurrency(items::shownPrice(*item_, isOwned), currency), unit), 30)
        .setAnchor(anchor::right)
        .moveTo({DspW - 110, y});

    const bool buyable = items::isBuyable(*item_, isOwned);
    const Node button =
        view_.addImage(buyable ? game_.localImage("btn_buy.png") : "shared/images/btn_haved.png")
            .setAnchor(anchor::topLeft)
            .moveTo({DspW - 100, y - 25});
    if (!buyable) return;
    // The screen lingers for a moment after a sale, and must not sell the item again.
    const auto open = [this] { return !game_.utils.isMoveScene() && !refusal_.running(); };
    makeButton(game_, button.setId(kp ? "btn_buy" : "btn_buy_pp"), [this, currency] { confirm(currency); },
               {.enabled = open});
}

void ShopDetailScene::confirm(Currency currency) {
    showWindow(game_, view_, {"Are you sure you want to purchase this?", "購入してもよろしいですか？"},
               {{.id = "btn_yes", .dx = -90, .action = [this, currency] { buy(currency); }},
                {.id = "btn_no", .dx = 90}});
}

void ShopDetailScene::buy(Currency currency) {
    const int price = inCurrency(items::chargedPrice(*item_, game_.db.ownership()), currency);
    Checkout checkout(game_);
    switch (checkout.pay(currency, price, [&] { checkout.grant(*item_); })) {
    case Payment::made: return thank();
    case Payment::pointsShort: return reportShortage();
    case Payment::notStored: return showNotStored(game_, view_, notStoredText);
    }
}

void ShopDetailScene::thank() {
    const auto leave = [this] {
        if (const auto bonus = items::purchaseBonus(*item_)) {
            // It arrives over the shop, after this scene has ended.
            game_.scope().after(400ms,
                                [&game = game_, bonus] { pointGetEvent(game, bonus->text, bonus->pp); });
        }
        game_.utils.moveScene(Page::shop, {.effect = Effect::fade,
                                           .params = {.gun_id = shop_.gun_id, .now_page = shop_.now_page}});
    };
    showWindow(game_, view_, {"Thank you for the purchase.", "購入が完了しました"},
               {{.id = "btn_close", .action = leave}});
}

void ShopDetailScene::reportShortage() {
    refusal_ = view_.scope().after(100ms, [this] {
        showWindow(game_, view_,
                   {"Please purchase the point with which the point is lacking.", "ポイントが不足しています"},
                   {{.id = "btn_close", .style = {.sound = std::nullopt}}});
    });
    blinks_.cancel();
    blinks_ = view_.scope().every(
        800ms, [this] { menu_.blinkMenuKp(); }, 12);
}

}  // namespace kestan2
