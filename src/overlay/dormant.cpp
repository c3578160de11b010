#include "overlay/dormant.h"

#include <fmt/core.h>

#include "ui/button.h"
#include "ui/modal.h"

namespace kestan2 {

void addZoomInButton(Game& game, const GunScreen& screen, const Gate& gate) {
    const Node button = screen.Menu.addImage("shared/images/btn_zoom_in.png").setId("zoom_in");
    button.setAnchor(anchor::topRight).moveTo({790, 402}).hide();
    Step& zoom = button.own<Step>();
    const auto zoomIn = [&zoom, button, box = screen.GunBox] {
        zoom = box.to(
            {.scale = 1, .time = 300ms, .easing = Easing::inQuad, .onComplete = [button] { button.hide(); }});
    };
    makeButton(game, button, zoomIn, {.sound = soundZoom_in, .dims = false, .enabled = [&] {
                                          return gate.ajar() && !zoom.running();
                                      }});
}

void addConfirmationToast(Game& game, const GunScreen& screen) {
    const Node group = screen.Custom_toast.hide();
    const Node toast = openModal(group, {.dimming = 0, .frame = "shared/images/toast.png"});
    toast.addText("", 15).setId("custom_toast_wname").moveTo({400, 210});
    toast.addText("", 15).setId("custom_toast_text").moveTo({400, 229});
    toast.addImage(game.localImage("btn_yes.png")).setId("custom_toast_yes").moveTo({350, 260});
    addButton(game, toast,
              {"custom_toast_no",
               "shared/images/btn_no.png",
               {450, 260},
               [group] { group.hide(); },
               {.sound = soundBtnClick3}});
}

void addMemoryReadout(const Game& game, const GunScreen& screen) {
    const auto add = [&](const char* id, float right) {
        return screen.Info.addText("", 14).setId(id).setAnchor(anchor::topRight).moveTo({right, 455}).hide();
    };
    const Node used = add("sys_info", 500);
    const Node largest = add("tex_info", 360);
    used.scope().eachFrame([&graphics = game.graphics, used, largest](Millis) {
        if (!used.visible()) return;
        used.setText(fmt::format("used mem:{:.2f}MB", graphics.textureBytesInUse() / 1024.0 / 1024.0));
        largest.setText(fmt::format("max tex:{}px", Graphics::largestSide));
    });
}

}  // namespace kestan2
