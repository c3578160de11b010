#include "overlay/developer_grid.h"

#include <fmt/core.h>

#include <cmath>

#include "ui/button.h"

namespace kestan2 {
namespace {

TouchListener measuring(const Node& parent) {
    const Node span = parent.addRect({}, colors::teal.faded(0.5));
    const auto addReadout = [&](float y, Color color) {
        return parent.addText("", 20, color).setAlpha(0.7f).setAnchor(anchor::topLeft).moveTo({13, y});
    };
    return [span, device = addReadout(340, colors::teal), world = addReadout(280, colors::red),
            trip = addReadout(300, colors::red)](const Touch& touch) {
        span.setVisible(touch.phase == Phase::moved);
        if (touch.phase != Phase::moved) return true;

        const Vec2 way = touch.at - touch.start;
        span.setSize({std::abs(way.x), std::abs(way.y)}).moveTo(touch.start + way * 0.5f);
        const auto words = [](const char* label, Vec2 v) {
            return fmt::format("[{}]  x:{:g} y:{:g}", label, v.x, v.y);
        };
        device.setText(words("device", touch.at));
        world.setText(words("world", touch.at - screenCentre));
        trip.setText(words("trip", span.size()));
        return true;
    };
}

}  // namespace

void addDeveloperGrid(Game& game, const Node& view, const Gate& gate) {
    const Node grid = view.addImage("shared/images/grid.png").setId("admin_grid").setAnchor(anchor::topLeft);
    grid.setAlpha(0).onTouch(measuring(view));
    addButton(game, view,
              {.id = "admin_bt_grid",
               .image = "shared/images/admin_bt_grid.png",
               .at = {760, 80},
               .action = [grid] { grid.to({.alpha = grid.alpha() == 0 ? 0.5f : 0, .time = 100ms}); },
               .style = {.sound = std::nullopt, .enabled = [&gate] { return gate.ajar(); }}});
}

}  // namespace kestan2
