#include "ui/round_icon_row.h"

#include <fmt/core.h>

#include "store/stock.h"

namespace kestan2 {

RoundIconRow::RoundIconRow(const Node& parent, const GunRecord& gun, Vec2 first, float spacing)
    : end_(first.x) {
    if (gun.roundIcons == RoundIcons::hidden) return;
    const auto add = [&](const char* look) {
        return parent.addImage(fmt::format("shared/images/info_ammo_{}{}.png", gun.ItemId, look))
            .setId(fmt::format("info_ammo{}_{}", look, icons_.size() + 1))
            .moveTo({end_, first.y});
    };
    const int firstPlace = gun.roundIcons == RoundIcons::chamberAndMagazine ? 0 : 1;
    for (int place = firstPlace; place <= gun.DefaultMagazineNum; ++place, end_ += spacing) {
        icons_.push_back({place, add(""), add("_ready"), add("_none")});
    }
}

void RoundIconRow::show(bool isChambered, int inMagazine) const {
    const std::pair showing(isChambered, inMagazine);
    if (shown_ == showing) return;
    shown_ = showing;
    for (const Icon& icon : icons_) {
        const bool isChamber = icon.place == 0;
        const bool filled = isChamber ? isChambered : icon.place <= inMagazine;
        icon.full.setVisible(filled && !isChamber);
        icon.ready.setVisible(filled && isChamber);
        icon.none.setVisible(!filled);
    }
}

std::string stockText(int held) {
    return isHeldUnlimited(held) ? "x Unlimited" : fmt::format("x {}", held);
}

}  // namespace kestan2
