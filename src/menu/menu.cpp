#include "menu/menu.h"

#include "menu/panels.h"
#include "ui/button.h"
#include "ui/game.h"
#include "ui/gun_state.h"

namespace kestan2 {
namespace {

void goBack(Game& game, const SceneParams& returnTo) {
    const Page page = returnTo.page.value_or(Page::top);
    const bool slowToBuild = page == Page::gunlist || page == Page::gunmain;
    game.utils.moveScene(
        page, {.effect = Effect::fade, .params = {.gun_id = returnTo.gun_id, .now_page = returnTo.now_page}},
        slowToBuild ? Caption::shown : Caption::hidden);
}

// By the id of the icon.
using Handlers = std::map<std::string, Action>;

Handlers makeHandlers(Game& game, SceneParams returnTo, const GunState* gun, const ShareSubject& subject) {
    const auto openAmmo = [&game, gun] {
        const bool isStored = !gun || saveStocks(game.db, *gun);
        createAmmo(game);
        if (!isStored) tellStockNotStored(game);
    };
    // The way back from the lottery to a gun or its shop needs the gun.
    const auto openGacha = [&game, gunId = returnTo.gun_id] {
        game.utils.moveScene(Page::gacha,
                             {.effect = Effect::fade, .params = {.page = game.page, .gun_id = gunId}});
    };
    return {{"menu_kp", [&game] { createKp(game); }},
            {"menu_info", [&game] { createInfo(game); }},
            {"menu_ammo", openAmmo},
            {"menu_history", [&game] { createHistory(game); }},
            {"menu_config", [&game] { createConfig(game); }},
            {"menu_return", [&game, returnTo = std::move(returnTo)] { goBack(game, returnTo); }},
            // No icon carries these two.
            {"menu_share", [&game, subject] { createShare(game, subject); }},
            {"menu_gacha", openGacha}};
}

}  // namespace

void MenuBar::blinkMenuKp() const {
    const auto comeBack = [icon = kpIcon_] {
        icon.to({.alpha = 1, .time = 300ms, .easing = Easing::outExpo});
    };
    kpIcon_.to({.alpha = 0, .time = 300ms, .easing = Easing::outExpo, .onComplete = comeBack});
}

MenuBar createMenu(Game& game, const Node& group, SceneParams returnTo, const GunState* gun,
                   const ShareSubject& subject) {
    game.reloadConfig();
    const Handlers& handlers = group.own<Handlers>(makeHandlers(game, std::move(returnTo), gun, subject));

    Vec2 place{DspW - 330, 35};
    const auto addIcon = [&](const std::string& name, Millis dimsFor = 300ms) {
        // A panel lies on the stage, so one opened on the way out would cover the next screen.
        const auto atRest = [&game] { return !game.utils.isMoveScene(); };
        place.x += 50;
        // A press dims the group, so that it cannot catch the icon in mid-blink and leave it faded.
        const Node button = group.addGroup().moveTo(place);
        const Node icon = button.addImage("shared/images/ic_" + name + ".png").setId("menu_" + name);
        makeButton(game, button, [&handlers, icon] { handlers.at(icon.id())(); },
                   {.dimsFor = dimsFor, .enabled = atRest});
        return icon;
    };

    const Node kpIcon = addIcon("kp");
    for (const char* name : {"info", "ammo", "history", "config"}) addIcon(name);
    addIcon("return", 500ms);
    return MenuBar(kpIcon);
}

}  // namespace kestan2
