#include "catalogue/infos.h"
#include "engine/text.h"
#include "menu/menu.h"
#include "menu/panel_frame.h"
#include "menu/panels.h"
#include "ui/game.h"
#include "ui/modal.h"
#include "ui/scroll_area.h"

namespace kestan2 {
namespace {

constexpr float rowHeight = 20;

// The lines of the body from `topLeft` down, then the date, which ends `width` further right. Gives the y of
// the row after them.
float addEntry(const Node& parent, const InfoRecord& entry, Language language, Vec2 topLeft, float width) {
    Vec2 row = topLeft;
    for (const std::string& line : split(entry.body(language), "\n")) {
        parent.addText(line, 14).setAnchor(anchor::topLeft).setMaxWidth(width).moveTo(row);
        row.y += rowHeight;
    }
    parent.addText(entry.date, 14).setAnchor(anchor::topRight).moveTo(row + Vec2{width, 0});
    return row.y + rowHeight;
}

}  // namespace

void createInfo(Game& game) {
    game.reloadConfig();
    addScrollArea(openPanel(game, {.top = "info"}), listArea(55), [&](const Node& list) {
        float y = 8;
        for (const InfoRecord& entry : infos::getInfos()) {
            y = addEntry(list, entry, game.language(), {14, y}, 468);
            list.addRect({{10, y + 5}, {474, 1}}, colors::teal);
            y += rowHeight;
        }
        return y;
    });
}

void createFlashInfo(Game& game) {
    game.reloadConfig();
    const InfoRecord& entry = infos::getNewInfo();
    const Node window = openModal(game.stage.root());
    window.addImage("shared/images/info_window.png").setId("info_window").moveTo(screenCentre);
    addEntry(window, entry, game.language(), screenCentre - Vec2{220, 160}, 440);
    game.db.setConfigInfoId(entry.InfoId);
    addPanelClose(game, window, DspH - 70);
}

}  // namespace kestan2
