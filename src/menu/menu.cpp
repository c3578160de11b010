#include "menu/menu.h"

#include "catalogue/items.h"
#include "menu/panels.h"
#include "ui/button.h"
#include "ui/game.h"
#include "ui/gun_state.h"

namespace kestan2 {
namespace {

void saveStocks(Db& db, const GunState& gun) {
    db.setAmmo(gun._gun_info.ItemId, gun.StockAmmo);
    if (gun.StockAmmoGl) db.setAmmo(items::grenadeAmmoId, *gun.StockAmmoGl);
}

void goBack(Game& game, const SceneParams& returnTo) {
    const Page page = returnTo.page.value_or(Page::top);
    const bool slowToBuild = page == Page::gunlist || page == Page::gunmain;
    game.utils.moveScene(
        page, {.effect = Effect::fade, .params = {.gun_id = returnTo.gun_id, .now_page = returnTo.now_page}},
        slowToBuild ? Caption::shown : Caption::hidden);
}

}  // namespace

void MenuBar::blinkMenuKp() const {
    const auto comeBack = [icon = kpIcon_] {
        icon.to({.alpha = 1, .time = 300ms, .easing = Easing::outExpo});
    };
    kpIcon_.to({.alpha = 0, .time = 300ms, .easing = Easing::outExpo, .onComplete = comeBack});
}

MenuBar createMenu(Game& game, const Node& group, SceneParams returnTo, const GunState* gun) {
    game.reloadConfig();

    Vec2 place{DspW - 330, 35};
    const auto addIcon = [&](const std::string& name, Action action, Millis dimsFor = 300ms) {
        // A panel lies on the stage, so one opened on the way out would cover the next screen.
        const auto atRest = [&game] { return !game.utils.isMoveScene(); };
        place.x += 50;
        return addButton(game, group,
                         {.id = "menu_" + name,
                          .image = "shared/images/ic_" + name + ".png",
                          .at = place,
                          .action = std::move(action),
                          .style = {.dimsFor = dimsFor, .enabled = atRest}});
    };

    const Node kpIcon = addIcon("kp", [&game] { createKp(game); });
    addIcon("info", [&game] { createInfo(game); });
    addIcon("ammo", [&game, gun] {
        if (gun) saveStocks(game.db, *gun);
        createAmmo(game);
    });
    addIcon("history", [&game] { createHistory(game); });
    addIcon("config", [&game] { createConfig(game); });
    addIcon(
        "return", [&game, returnTo] { goBack(game, returnTo); }, 500ms);
    return MenuBar(kpIcon);
}

}  // namespace kestan2
