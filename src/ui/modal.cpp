#include "ui/modal.h"

#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr float textMargin = 18;

void disableControls(const Node& node) {
    node.onTouch({});
    for (const Node& child : node.children()) disableControls(child);
}

}  // namespace

Node openModal(const Node& parent, const ModalStyle& style) {
    const Node window = parent.addGroup();
    window.addRect(screenArea, colors::black.faded(style.dimming)).setId("bg").blockTouches();
    if (!style.frame.empty()) window.addImage(style.frame).setId("toast").moveTo(screenCentre);
    if (style.fadeIn > 0ms) window.from({.alpha = 0, .time = style.fadeIn});
    return window;
}

void closeModal(const Node& window, Motion fade) {
    if (window.find("closing")) return;
    disableControls(window);
    window.addGroup().setId("closing").setHitArea(screenArea).blockTouches();
    const auto finish = [window, then = std::move(fade.onComplete)] {
        window.remove();
        if (then) then();
    };
    window.to(
        {.alpha = 0, .time = fade.time, .delay = fade.delay, .easing = fade.easing, .onComplete = finish});
}

void addLines(const Node& window, const std::vector<TextLine>& lines) {
    const Node frame = window.find("toast");
    const Rect area = frame.size().x > 0 ? Rect::around(frame.position(), frame.size()) : screenArea;
    for (const TextLine& line : lines) {
        window.addText(line.text, line.size)
            .setMaxWidth(area.size.x - 2 * textMargin)
            .moveTo(area.centre() + Vec2{0, line.dy});
    }
}

Node showToast(Game& game, Toast toast) {
    const Node window = openModal(game.stage.root(), {.frame = toast.frame});
    window.find("toast").setY(toast.y);
    addLines(window, toast.lines);
    window.scope().after(toast.shownFor, [window, onGone = std::move(toast.onGone)] {
        closeModal(window, {.time = 300ms, .easing = Easing::inQuad, .onComplete = onGone});
    });
    return window;
}

}  // namespace kestan2
