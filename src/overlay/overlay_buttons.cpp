#include "overlay/overlay_buttons.h"

#include <algorithm>

#include "catalogue/items.h"
#include "overlay/daily_award.h"
#include "ui/pulse.h"

namespace kestan2 {
namespace {

constexpr float rowY = 460;
constexpr float rightEdge = 790;

bool hasNewItems(const GunRecord& gun) {
    return std::ranges::any_of(items::getItemGunList(gun.GunId), &ItemRecord::NewFlag);
}

}  // namespace

OverlayButtons::OverlayButtons(Game& game, const GunScreen& screen, const Gate& gate, Actions actions)
    : game_(game), gun_(screen.state._gun_info), gate_(gate), menu_(screen.Menu) {
    addHelp();
    addToggle(game, menu_, rowToggle("spec", 655, std::move(actions.showSpec)));
    ButtonStyle flashing = gated();
    flashing.dimsFor = 300ms;
    addButton(game, menu_,
              {"menu_customize",
               game.localImage("btn_customize.png"),
               {560, rowY},
               std::move(actions.customize),
               flashing});
    addShop();
    if (gun_.Adjust) addMove();
    if (gun_.Shooting) addRange();
    if (gun_.Shooting && gun_.GameCenter && !game.device.isAndroid()) addGameCenter();
}

Toggle OverlayButtons::rowToggle(const std::string& name, float x, std::function<void(bool)> onChange) const {
    return {.offId = "menu_" + name + "_false",
            .offImage = game_.localImage("btn_" + name + "_false.png"),
            .onId = "menu_" + name + "_true",
            .onImage = game_.localImage("btn_" + name + "_true.png"),
            .at = {x, rowY},
            .onChange = std::move(onChange),
            .mayTurn = [this](bool) { return gate_.open(); },
            .actsOn = ActsOn::release};
}

ButtonStyle OverlayButtons::gated() const {
    return {.enabled = [this] { return gate_.open(); }};
}

void OverlayButtons::addHelp() {
    Toggle help = rowToggle("help", 750, [this](bool on) {
        if (on) payDailyAward(game_, gun_, AwardOccasion::helpOn);
        helpMode_ = on;
        game_.sound.playSound(on ? soundHelp : soundHelp2);
    });
    help.sound.reset();
    addToggle(game_, menu_, std::move(help));
}

void OverlayButtons::addShop() const {
    const Node shop = menu_.addImage(game_.localImage("btn_shop.png")).setId("menu_shop").moveTo({465, rowY});
    if (gun_.hasShop) {
        makeButton(
            game_, shop, [this] { leaveFor(Page::shop, Caption::hidden); }, gated());
    } else {
        shop.setAlpha(0.5);
    }
    if (hasNewItems(gun_)) {
        pulseAsNew(
            menu_.addImage("shared/images/btn_shop_new.png").setId("menu_shop_new").moveTo(shop.position()));
    }
}

void OverlayButtons::addMove() {
    addToggle(game_, menu_,
              {.offId = "move_off",
               .offImage = "shared/images/btn_move_off.png",
               .onId = "move_on",
               .onImage = "shared/images/btn_move_on.png",
               .at = {rightEdge, 402},
               .anchor = anchor::topRight,
               .onChange = [this](bool on) { isCustomMove_ = on; },
               .mayTurn = [this](bool on) { return on ? gate_.ajar() : gate_.open(); }});
}

void OverlayButtons::addRange() const {
    const auto go = [this] {
        if (game_.db.getProfile()) return leaveFor(Page::range, Caption::shown);
        leaveFor(Page::screen_name, Caption::hidden);
    };
    addButton(game_, menu_, {"srange", "shared/images/btn_shooting.png", {rightEdge, 332}, go, gated()})
        .setAnchor(anchor::topRight);
}

void OverlayButtons::addGameCenter() const {
    const auto open = [this] { game_.phone.openUrl("gamecenter:"); };
    addButton(game_, menu_,
              {"gamecenter", "shared/images/btn_gamecenter.png", {rightEdge, 100}, open, gated()})
        .setAnchor(anchor::topRight)
        .setAlpha(0.7f);
}

void OverlayButtons::leaveFor(Page page, Caption caption) const {
    game_.utils.moveScene(page, {.effect = Effect::fade, .params = {.gun_id = gun_.GunId}}, caption);
}

}  // namespace kestan2
