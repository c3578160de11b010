#include "catalogue/items.h"
#include "menu/panel_frame.h"
#include "menu/panels.h"
#include "ui/game.h"
#include "ui/scroll_area.h"

namespace kestan2 {
namespace {

constexpr Vec2 firstCell{52, 40};
constexpr Vec2 cellSpacing{243, 120};
// At full size the first pictures would reach under the panel's frame.
constexpr float pictureScale = 0.8;

void addCell(const Node& cell, const AmmoRow& stock) {
    const ItemRecord* item = items::getItem(stock.item_id);
    cell.addImage("shared/images/window_small.png").setScale(pictureScale);
    if (item) cell.addImage(items::smallPicture(*item)).setScale(pictureScale);
    cell.addText(item ? item->ItemName : stock.item_id, 16).setAnchor(anchor::left).setMaxWidth(138).setX(48);

    constexpr Vec2 corner{186, 57};
    if (stock.isUnlimited || stock.num == unlimitedStock) {
        cell.addText("Unlimited", 20).setAnchor(anchor::bottomRight).moveTo(corner);
    } else {
        const Node count =
            cell.addText(std::to_string(stock.num), 24).setAnchor(anchor::bottomRight).moveTo(corner);
        cell.addText("x", 15).setAnchor(anchor::bottomRight).moveTo(corner - Vec2{count.size().x + 3, 2});
    }
    cell.addRect(Rect::around({74, 60}, {226, 1}), colors::teal);
}

}  // namespace

void createAmmo(Game& game) {
    addScrollArea(openPanel(game, {.top = "ammo"}), listArea(55), [&](const Node& list) {
        constexpr Vec2 margin{0, 20};
        int cells = 0;
        for (const AmmoRow& stock : game.db.getAmmo()) {
            addCell(list.addGroup().moveTo(margin + firstCell + cellSpacing * Vec2{cells % 2, cells / 2}),
                    stock);
            ++cells;
        }
        const int lines = (cells + 1) / 2;
        return margin.y + cellSpacing.y * static_cast<float>(lines);
    });
}

}  // namespace kestan2
