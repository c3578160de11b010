#include "screens/shop.h"

#include <fmt/core.h>

#include "screens/page_frame.h"
#include "ui/game.h"
#include "ui/item_view.h"
#include "ui/pulse.h"

namespace kestan2 {
namespace {

constexpr int tilesPerPage = 6;

std::vector<const ItemRecord*> itemsFor(const std::string& gunId) {
    const GunRecord* gun = guns::getGun(gunId);
    return items::getItemGunList(gunId, gun ? gun->ItemId : "");
}

// The middle of the tile's picture, which is the origin of the tile.
Vec2 tilePlace(int index) {
    const int place = index % tilesPerPage;
    return Vec2{100 + place % 2 * 350, 130 + place / 2 * 120} + Vec2{index / tilesPerPage, 0} * DspW;
}

std::string priceText(const ItemRecord& item, const IsOwned& isOwned) {
    // A set shows both of its open sums or both of its full ones, never one of each.
    Price price = items::chargedPrice(item, isOwned);
    if (price.kp == 0) price = items::chargedPrice(item, [](const std::string&) { return false; });

    std::string text = fmt::format("{} KP", price.kp);
    if (price.pp > 0) text += fmt::format(" / {} PP", price.pp);
    return item.BoxNum == 1 ? text : fmt::format("+{}  {}", item.BoxNum, text);
}

}  // namespace

ShopScene::ShopScene(Game& game, const Node& view, const SceneParams& params)
    : game_(game),
      gunId_(params.gun_id),
      items_(itemsFor(gunId_)),
      background_(addBackground(view)),
      pager_(game, view,
             {.pageCount = pageCountFor(items_.size(), tilesPerPage), .page = params.now_page.value_or(1)}),
      tiles_(pager_.strip().addGroup()),
      newMarks_(pager_.strip().addGroup()) {
    // The music plays on through the item detail, until a gun scene stops it.
    game.playMusic(Music::shop);

    pager_.swipeOn(background_);
    int index = 0;
    for (const ItemRecord* item : items_) addTile(*item, index++);
    pulseAsNew(newMarks_);
    addHeader(game, view,
              {.title = game.text({"ITEMS", "カスタムショップ"}),
               .image = "shared/images/header_shop.png",
               .returnTo = {.page = Page::gunmain, .gun_id = gunId_}});
}

void ShopScene::addTile(const ItemRecord& item, int index) {
    const Node tile = tiles_.addGroup().setId("tile_" + item.ItemId).moveTo(tilePlace(index));
    const IsOwned isOwned = game_.db.ownership();
    const bool owned = items::showsAsOwned(item, isOwned);
    const float alpha = owned ? 0.3f : 1.f;

    tile.addImage("shared/images/window_small.png")
        .setId(fmt::format("item_bg_{}", index + 1))
        .setAlpha(alpha);
    const Node picture = tile.addImage(items::smallPicture(item));
    if (owned) tile.addImage("shared/images/haved.png").setId("haved").setAlpha(0.5);
    if (item.NewFlag) newMarks_.addImage("shared/images/newitem.png").moveTo(tile.position());

    tile.addText(item.ItemName, 14).setMaxWidth(220).setAnchor(anchor::topLeft).moveTo({60, -50});
    tile.addText(priceText(item, isOwned), 12)
        .setId(fmt::format("item_price_{}", index + 1))
        .setAnchor(anchor::topRight)
        .moveTo({270, 5});
    addStarRatings(tile, item, {.at = {60, 0}, .size = 12, .toStars = {0, 13}, .rowHeight = 26});
    const Node button = tile.addImage(game_.localImage("btn_detail.png")).moveTo({230, 40}).setAlpha(alpha);
    addDivider(tile, {120, 60});

    for (const Node& target : {picture, button}) {
        pager_.tapOn(target.setId(item.ItemId), opening(target, [this, &item] { openDetail(item); }));
    }
}

void ShopScene::openDetail(const ItemRecord& item) {
    game_.utils.moveScene(Page::shop_detail,
                          {.effect = Effect::fade,
                           .params = {.gun_id = gunId_, .now_page = pager_.page(), .item_id = item.ItemId}});
}

}  // namespace kestan2
