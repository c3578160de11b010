#include "overlay/footer_hud.h"

#include <fmt/core.h>

#include "catalogue/items.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr float titleWidth = 397;

Localised modeText(const GunState& state) {
    const GunRecord& gun = state._gun_info;
    const ModeTexts& japanese = gun.modeTextsJP;
    const SelectorMode mode = state._selectorMode;
    if (state.locked() || (gun.safeWithoutSelector && mode == SelectorMode::none)) {
        return {"is safety", japanese.safe};
    }
    if (mode == SelectorMode::full) return {"full-auto shot", japanese.full};
    if (mode == SelectorMode::burst) return {"burst shot", japanese.burst};
    return {"single shot", japanese.single};
}

std::string times(int held) {
    return isHeldUnlimited(held) ? "x Unlimited" : fmt::format("x {}", held);
}

std::string countText(const GunState& state) {
    const GunRecord& gun = state._gun_info;
    if (gun.stockCaption == StockCaption::none) return "";
    if (gun.stockCaption == StockCaption::alwaysUnlimited) return times(heldUnlimitedStock);
    if (!gun.listsGrenades) return times(state.StockAmmo);
    return fmt::format("{} (40mmHE {})", times(state.StockAmmo), times(state.StockAmmoGl.value_or(0)));
}

int chamberIcons(const GunRecord& gun) {
    return gun.roundIcons == RoundIcons::chamberAndMagazine ? 1 : 0;
}

}  // namespace

FooterHud::FooterHud(const Game& game, const GunScreen& screen) : game_(game), state_(screen.state) {
    const Node& info = screen.Info;
    info.addImage("shared/images/info_shade.png").setAnchor(anchor::bottomLeft).moveTo({0, DspH});
    lampOff_ = info.addImage("shared/images/info_fire_false.png").setId("info_fire_false").moveTo({45, 464});
    lampOn_ = info.addImage("shared/images/info_fire_true.png").setId("info_fire_true").moveTo({45, 464});
    const float countX = addRoundIcons(info);
    count_ = info.addText("", 14).setId("info_ammo_num").setAnchor(anchor::topLeft).moveTo({countX, 402});
    mode_ = info.addText("", 16).setId("info_gunmode").setAnchor(anchor::left).moveTo({85, 465});
    info.addText(guns::title(state_._gun_info), 20)
        .setId("info_gunname")
        .setMaxWidth(titleWidth)
        .setAnchor(anchor::topLeft)
        .moveTo({13, 420});
    info.addRect({{13, 445}, {titleWidth, 2}}, colors::teal).setId("info_gunnameline");

    refresh();
    info.scope().eachFrame([this](Millis) { refresh(); });
}

float FooterHud::addRoundIcons(const Node& parent) {
    const GunRecord& gun = state_._gun_info;
    const ItemRecord* ammo = items::getItem(gun.ItemId);
    const IconRow row = ammo ? ammo->footerIcons : IconRow{};
    const int count = gun.roundIcons == RoundIcons::hidden ? 0 : gun.DefaultMagazineNum + chamberIcons(gun);

    Vec2 at{20, DspH - row.offset};
    for (int number = 1; number <= count; ++number, at.x += row.spacing) {
        const auto add = [&](const char* look) {
            return parent.addImage(fmt::format("shared/images/info_ammo_{}{}.png", gun.ItemId, look))
                .setId(fmt::format("info_ammo{}_{}", look, number))
                .moveTo(at);
        };
        icons_.push_back({add(""), add("_ready"), add("_none")});
    }
    return at.x;
}

void FooterHud::refresh() const {
    lampOn_.setVisible(state_.readyToFire());
    lampOff_.setVisible(!state_.readyToFire());
    mode_.setText(game_.text(modeText(state_)));
    count_.setText(countText(state_));
    refreshRoundIcons();
}

void FooterHud::refreshRoundIcons() const {
    // The chamber comes before the magazine's first place.
    int place = 1 - chamberIcons(state_._gun_info);
    for (const RoundIcon& icon : icons_) {
        const bool chamber = place == 0;
        const bool filled = chamber ? state_._is_ammo_loaded : place <= state_._magazine_ammo_num;
        icon.full.setVisible(filled && !chamber);
        icon.ready.setVisible(filled && chamber);
        icon.none.setVisible(!filled);
        ++place;
    }
}

}  // namespace kestan2
