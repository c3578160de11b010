#include "menu/panel_frame.h"

#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr float panelWidth = 516;
constexpr float listWidth = 500;
constexpr float bottomEdge = DspH - 61;
constexpr float sideOffset = 250.5;

}  // namespace

Node openPanel(Game& game, const PanelFrame& frame) {
    const Node window = openModal(game.stage.root());
    window.addRect(Rect::around(screenCentre, {panelWidth, DspH}), colors::black).setId("windowBg");
    const Node content = window.addGroup();

    const auto addEdge = [&](const char* id, const std::string& name, const char* side, Vec2 at) {
        return window.addImage("shared/images/" + name + "_window_" + side + ".png").setId(id).moveTo(at);
    };
    addEdge("window1", frame.top, "t", {DspW / 2, 0}).setAnchor(anchor::top);
    addEdge("window2", frame.sides, "b", {DspW / 2, bottomEdge}).setAnchor(anchor::top);
    addEdge("window3", frame.sides, "l", {DspW / 2 - sideOffset, frame.sideY});
    addEdge("window4", frame.sides, "r", {DspW / 2 + sideOffset, frame.sideY});
    addPanelClose(game, window, DspH - 25);
    return content;
}

void addPanelClose(Game& game, const Node& window, float y) {
    const auto takeSettings = [&game] { game.reloadConfig(); };
    addCloseButton(game, window, {.id = "close_button", .at = {DspW / 2, y}, .onClosing = takeSettings});
}

Rect listArea(float top) {
    return {{(DspW - listWidth) / 2, top}, {listWidth, bottomEdge - top}};
}

Node addEmblem(const Node& panel, const std::string& name) {
    return panel.addImage("shared/images/emblem_" + name + ".png").moveTo(screenCentre);
}

}  // namespace kestan2
