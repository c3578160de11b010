#include "overlay/filter_row.h"

#include "ui/button.h"
#include "ui/pulse.h"

namespace kestan2 {

FilterRow::FilterRow(Game& game, const Node& parent, float y, std::span<const char* const> ids,
                     const Action& onChange) {
    Vec2 at{100, y};
    marker_ = parent.addImage("shared/images/cst_marker.png").setId("cst_marker").moveTo(at);
    startPulse(marker_, {.low = 0.5});
    for (const std::string id : ids) {
        const Node button =
            parent.addImage("shared/images/" + id + ".png").setId(id).moveTo(at).setAlpha(0.5);
        const auto choose = [this, button, onChange] {
            select(button);
            onChange();
        };
        makeButton(game, button, choose, {.actsOn = ActsOn::lift, .dims = false});
        if (!selected_) select(button);
        at.x += 50;
    }
}

void FilterRow::select(const Node& button) {
    selected_.setAlpha(0.5);
    selected_ = button.setAlpha(1);
    marker_.to({.x = button.x(), .time = 300ms, .easing = Easing::outQuad});
}

}  // namespace kestan2
