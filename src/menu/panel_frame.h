#pragma once

#include <string>

#include "engine/node.h"

namespace kestan2 {

struct Game;

// The pictures around a panel, by the beginnings of their file names.
struct PanelFrame {
    std::string top;
    std::string sides = "ammo";
    float sideY = DspH / 2 - 5;
};

// Opens an empty panel over the screen and gives the group to build its content into. Removing that group's
// parent closes the panel at once.
Node openPanel(Game& game, const PanelFrame& frame);

// Adds the button that closes `window` and lets the settings take effect.
void addPanelClose(Game& game, const Node& window, float y);

// Where a panel's list shows: from `top` down to the frame.
Rect listArea(float top);

// The faint emblem that stands in a list without rows.
Node addEmblem(const Node& panel, const std::string& name);

}  // namespace kestan2
