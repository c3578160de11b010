#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace kestan2 {

struct Game;

struct ModalStyle {
    // How dark the screen behind it is. The dimming swallows every touch, even at 0.
    float dimming = 0.5;
    // An image in the middle of the screen, with the id "toast".
    std::string frame;
    Millis fadeIn = 0ms;
};

// Opens a window over everything else in `parent`, and gives the group to build its content into. Removing
// the group closes it at once.
Node openModal(const Node& parent, const ModalStyle& style = {});

// Fades a window out and removes it; `fade.onComplete` runs afterwards. From the call on, none of its
// controls acts, and closing it again does nothing.
void closeModal(const Node& window, Motion fade = {.time = 300ms, .easing = Easing::inQuad});

struct TextLine {
    std::string text;
    float size = 15;
    // From the middle of the frame.
    float dy = 0;
};

// Adds centred lines, each made small enough for the frame that `window` was opened with.
void addLines(const Node& window, const std::vector<TextLine>& lines);

struct Toast {
    std::vector<TextLine> lines;
    Millis shownFor = 3000ms;
    std::string frame = "shared/images/toast.png";
    float y = DspH / 2;
    Action onGone;
};

// A window that goes away by itself. It lies on the stage, above the scene.
Node showToast(Game& game, Toast toast);

}  // namespace kestan2
