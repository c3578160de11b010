#include "overlay/spec_panel.h"

#include "ui/rating_bar.h"

namespace kestan2 {

SpecPanel::SpecPanel(const Game& game, const GunScreen& screen, const Gate& gate)
    : gate_(gate), specGroup(screen.Footer.addGroup().setId("specGroup").setAlpha(0)) {
    if (screen.state._gun_info.Shooting) drawSpecPanel(game, screen.state._gun_info);
    specGroup.onTouch([this](const Touch& touch) { return drag(touch); });
}

void SpecPanel::setShown(bool shown) {
    shown_ = shown;
    fade_.cancel();
    fade_ = specGroup.to({.alpha = shown ? 1 : 0, .time = shown ? 50ms : 150ms});
}

void SpecPanel::drawSpecPanel(const Game& game, const GunRecord& gun) const {
    specGroup.addImage("shared/images/spec_window.png")
        .setAnchor(anchor::left)
        .moveTo({0, 287})
        .setAlpha(0.85f);

    const SpecRatings ratings = specRatings(gun, game.db.fittedItemIds(gun.GunId));
    float top = 215;
    const auto drawSpecBar = [&](const Localised& label, SpecRating rating) {
        specGroup.addText(game.text(label), 16).setAnchor(anchor::topLeft).moveTo({20, top});
        addRatingBar(specGroup, {20, top + 18}, rating);
        top += 35;
    };
    drawSpecBar({"Power", "パワー"}, ratings.power);
    drawSpecBar({"Accuracy", "命中精度"}, ratings.accuracy);
    drawSpecBar({"Anti-Recoil", "反動"}, ratings.recoil);
    drawSpecBar({"Effective-Range", "有効射程"}, ratings.range);
}

bool SpecPanel::drag(const Touch& touch) {
    // A panel on its way out must not be called back by a finger.
    if (!shown_ || (touch.phase == Phase::began && !gate_.open())) return false;
    if (touch.phase == Phase::began) grabbedAt_ = touch.at - specGroup.position();
    if (touch.phase == Phase::moved) {
        specGroup.moveTo(touch.at - grabbedAt_);
    } else {
        fade_.cancel();
        fade_ = specGroup.to({.alpha = touch.isOver() ? 1 : 0.5f, .time = 100ms});
    }
    return true;
}

}  // namespace kestan2
