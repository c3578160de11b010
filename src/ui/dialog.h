#pragma once

#include <vector>

#include "catalogue/language.h"
#include "ui/button.h"
#include "ui/modal.h"

// The windows and buttons that every screen uses to ask or to tell something.
namespace kestan2 {

// Opens a small window with one line, and room for a row of choices below it.
Node openDialog(const Game& game, const Node& parent, const Localised& line, float size = 16);

struct Choice {
    std::string id;
    std::string image;
    // From the middle of the dialog.
    float dx = 0;
    Action action;
    ButtonStyle style;
};

Node addChoice(Game& game, const Node& dialog, Choice choice);

// A dialog whose choices each close it at once. They are pictured by their ids.
void showWindow(Game& game, const Node& parent, const Localised& text, std::vector<Choice> choices);
// Tells the player that a change could not be kept, with a button that closes the telling.
void showNotStored(Game& game, const Node& parent, const Localised& text);

// Fades out all of a dialog but its dimming, and runs an indicator in its place. No choice acts any more.
void showWaiting(const Node& dialog);

// The toast that tells how something has ended, and what to do about it.
Toast outcomeToast(const Game& game, const Localised& headline, const Localised& advice, Millis shownFor);

struct CloseButton {
    std::string id = "btn_close";
    Vec2 at;
    Motion fade = {.time = 300ms, .easing = Easing::inQuad};
    ButtonStyle style;
    // Runs as the fade begins.
    Action onClosing;
};

// Adds a button, lettered in the player's language, that closes the modal `window`.
Node addCloseButton(Game& game, const Node& window, const CloseButton& button);

}  // namespace kestan2
