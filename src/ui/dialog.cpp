#include "ui/dialog.h"

#include "ui/game.h"

namespace kestan2 {
namespace {

// From the middle of the frame up to the first row, and down to the second.
constexpr float rowOffset = 20;

}  // namespace

Node openDialog(const Game& game, const Node& parent, const Localised& line, float size) {
    const Node dialog = openModal(parent, {.frame = "shared/images/toast.png"});
    addLines(dialog, {{game.text(line), size, -rowOffset}});
    return dialog;
}

Node addChoice(Game& game, const Node& dialog, Choice choice) {
    return addButton(game, dialog,
                     {.id = std::move(choice.id),
                      .image = std::move(choice.image),
                      .at = screenCentre + Vec2{choice.dx, rowOffset},
                      .action = std::move(choice.action),
                      .style = std::move(choice.style)});
}

void showWindow(Game& game, const Node& parent, const Localised& text, std::vector<Choice> choices) {
    const Node window = openDialog(game, parent, text);
    for (Choice& choice : choices) {
        choice.image = game.localImage(choice.id + ".png");
        choice.action = [window, action = choice.action] {
            window.remove();
            if (action) action();
        };
        addChoice(game, window, choice);
    }
}

void showNotStored(Game& game, const Node& parent, const Localised& text) {
    showWindow(game, parent, text, {{.id = "btn_close"}});
}

void showWaiting(const Node& dialog) {
    for (const Node& element : dialog.children()) {
        if (element.id() == "bg") continue;
        element.onTouch({}).to({.alpha = 0, .time = 300ms, .easing = Easing::inQuad});
    }
    const Node indicator = dialog.addImage("shared/images/waiting_ind.png").moveTo(screenCentre);
    indicator.setFrameSize({110, 20}).play({.frames = 20, .period = 400ms});
}

Toast outcomeToast(const Game& game, const Localised& headline, const Localised& advice, Millis shownFor) {
    return {.lines = {{game.text(headline), 16, -rowOffset}, {game.text(advice), 15, rowOffset}},
            .shownFor = shownFor};
}

Node addCloseButton(Game& game, const Node& window, const CloseButton& button) {
    const auto close = [window, fade = button.fade, onClosing = button.onClosing] {
        if (onClosing) onClosing();
        closeModal(window, fade);
    };
    return addButton(game, window,
                     {button.id, game.localImage("btn_close.png"), button.at, close, button.style});
}

}  // namespace kestan2
