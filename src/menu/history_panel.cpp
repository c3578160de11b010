#include <fmt/core.h>

#include "catalogue/items.h"
#include "menu/panel_frame.h"
#include "menu/panels.h"
#include "ui/game.h"
#include "ui/scroll_area.h"

namespace kestan2 {
namespace {

constexpr float rowHeight = 20;

std::string gunName(const std::string& gunId) {
    if (gunId.empty()) return "Ammo";
    const GunRecord* gun = guns::getGun(gunId);
    return gun ? gun->GunName : gunId;
}

void addRow(const Node& row, const BuyHistoryRow& purchase) {
    const auto addCell = [&](std::string text, Vec2 anchor, float x, float width) {
        row.addText(std::move(text), 12).setAnchor(anchor).setMaxWidth(width).setX(x);
    };
    const ItemRecord* item = items::getItem(purchase.item_id);
    addCell(gunName(purchase.gun_id), anchor::left, 12, 118);
    addCell(item ? item->ItemName : purchase.item_id, anchor::left, 136, 124);
    addCell(purchase.date, anchor::left, 264, 112);
    if (!item) return;
    addCell(fmt::format("{} KP", item->Amount), anchor::right, item->Pamount != 0 ? 428 : 486, 48);
    if (item->Pamount != 0) addCell(fmt::format(" / {} PP", item->Pamount), anchor::right, 486, 58);
}

}  // namespace

void createHistory(Game& game) {
    const Node panel = openPanel(game, {.top = "payment", .sides = "payment", .sideY = DspH / 2 + 12});
    const std::vector<BuyHistoryRow> purchases = game.db.getItem();
    if (purchases.empty()) addEmblem(panel, "history");
    addScrollArea(panel, listArea(65), [&](const Node& list) {
        float y = 0;
        bool shaded = false;
        for (const BuyHistoryRow& purchase : purchases) {
            const Node row = list.addGroup().setY(y += rowHeight);
            shaded = !shaded;
            if (shaded) row.addRect({{8, -rowHeight / 2}, {481, rowHeight}}, colors::teal.faded(0.1));
            addRow(row, purchase);
        }
        return y + rowHeight;
    });
}

}  // namespace kestan2
