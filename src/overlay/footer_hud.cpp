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

std::string countText(const GunState& state) {
    const GunRecord& gun = state._gun_info;
    if (gun.stockCaption == StockCaption::none) return "";
    if (gun.stockCaption == StockCaption::alwaysUnlimited) return stockText(heldUnlimitedStock);
    if (!gun.listsGrenades) return stockText(state.StockAmmo);
    return fmt::format("{} (40mmHE {})", stockText(state.StockAmmo),
                       stockText(state.StockAmmoGl.value_or(0)));
}

}  // namespace

FooterHud::FooterHud(const Game& game, const GunScreen& screen) : game_(game), state_(screen.state) {
    const Node& info = screen.Info;
    info.addImage("shared/images/info_shade.png").setAnchor(anchor::bottomLeft).moveTo({0, DspH});
    lampOff_ = info.addImage("shared/images/info_fire_false.png").setId("info_fire_false").moveTo({45, 464});
    lampOn_ = info.addImage("shared/images/info_fire_true.png").setId("info_fire_true").moveTo({45, 464});
    const IconRow row = items::getItem(state_._gun_info.ItemId)->footerIcons;
    icons_ = RoundIconRow(info, state_._gun_info, {20, DspH - row.offset}, row.spacing);
    count_ =
        info.addText("", 14).setId("info_ammo_num").setAnchor(anchor::topLeft).moveTo({icons_.end(), 402});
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

void FooterHud::refresh() const {
    lampOn_.setVisible(state_.readyToFire());
    lampOff_.setVisible(!state_.readyToFire());
    mode_.setText(game_.text(modeText(state_)));
    const std::pair counting(state_.StockAmmo, state_.StockAmmoGl);
    if (counted_ != counting) count_.setText(countText(state_));
    counted_ = counting;
    icons_.show(state_._is_ammo_loaded, state_._magazine_ammo_num);
}

}  // namespace kestan2
