#pragma once

#include "engine/node.h"
#include "menu/share_dialog.h"
#include "ui/utils.h"

namespace kestan2 {

struct GunState;

// A handle to the row of icons at the top right of a screen. It does nothing once the screen is gone.
class MenuBar {
public:
    MenuBar() = default;
    explicit MenuBar(Node kpIcon) : kpIcon_(std::move(kpIcon)) {}

    // One blink of the KP icon, 600 ms long.
    void blinkMenuKp() const;

private:
    Node kpIcon_;
};

// Builds the bar into `group`. The return icon opens `returnTo.page` with the `gun_id` and `now_page` given.
// A gun screen lends its `gun` for as long as `group` lives, so that the ammunition panel shows the counts of
// the moment.
MenuBar createMenu(Game& game, const Node& group, SceneParams returnTo, const GunState* gun = nullptr,
                   const ShareSubject& subject = {});

// Shows the newest news entry over the screen, and marks it as read.
void createFlashInfo(Game& game);

}  // namespace kestan2
