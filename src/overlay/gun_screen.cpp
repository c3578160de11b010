#include "overlay/gun_screen.h"

namespace kestan2 {

GunScreen::GunScreen(const Node& view, const GunState& state) : state(state), view(view) {
    const auto group = [](const Node& parent, const char* id) { return parent.addGroup().setId(id); };

    scan_sub = view.addImage("shared/images/scan_sub.png").setId("scan_sub").moveTo({-300, DspH / 2});
    GunBox = group(view, "GunBox").setPivot(gunBoxHome);
    Background = group(GunBox, "Background");
    ExtractCase = group(GunBox, "ExtractCase");
    Gun = group(GunBox, "Gun");
    Help = group(GunBox, "Help");
    Scan = group(view, "Scan");
    Info = group(view, "Info");
    Menu = group(view, "Menu");
    Memory_slot = group(view, "Memory_slot");
    Memory = group(view, "Memory");
    Custom = group(view, "Custom");
    Custom_toast = group(view, "Custom_toast");
    Header = group(view, "Header");
    Footer = group(view, "Footer");
}

void GunScreen::panTo(Vec2 place) const {
    const float zoom = GunBox.scale().x;
    GunBox.moveTo({std::max(std::min(place.x, 1148 * zoom), 455 / zoom),
                   std::max(std::min(place.y, 300 * zoom), 140 / zoom)});
}

}  // namespace kestan2
