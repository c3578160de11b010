#include "ui/pager.h"

#include <algorithm>

#include "ui/button.h"
#include "ui/game.h"
#include "ui/pulse.h"

namespace kestan2 {
namespace {

constexpr float dotSpacing = 30;
constexpr float dotsCentreX = DspW / 2 + 5;
constexpr Easing slideEasing = Easing::outExpo;

float stripX(int page) {
    return -DspW * static_cast<float>(page - 1);
}

}  // namespace

Pager::Pager(Game& game, const Node& parent, PagerOptions options)
    : game_(game),
      options_(std::move(options)),
      strip_(parent.addGroup()),
      dots_(parent.addGroup()),
      left_(addArrow(parent, -1)),
      right_(addArrow(parent, +1)) {
    options_.page = std::clamp(options_.page, 1, std::max(options_.pageCount, 1));
    turnByWheel(dots_);
    layOut();
}

void Pager::turnTo(int page) {
    if (sliding() || !has(page)) return;
    game_.sound.playSound(soundBtnClick);
    if (page == options_.page) return;
    options_.page = page;
    slide_ = strip_.to({.x = stripX(page), .time = slideTime, .easing = slideEasing});
    refresh();
    if (options_.onTurn) options_.onTurn(page);
}

float Pager::slidAt(Millis after) {
    return ease(slideEasing, std::clamp(static_cast<float>(after.count()) / slideTime.count(), 0.f, 1.f));
}

void Pager::reset(int pageCount) {
    slide_.cancel();
    options_.pageCount = pageCount;
    options_.page = 1;
    layOut();
}

void Pager::swipeOn(const Node& node) {
    turnByWheel(node);
    node.onTouch([this](const Touch& touch) {
        follow(judgeTouch(touch));
        return true;
    });
}

void Pager::tapOn(const Node& node, Action action) {
    turnByWheel(node);
    node.onTouch([this, action = std::move(action), beganAtRest = false](const Touch& touch) mutable {
        if (touch.phase == Phase::began) beganAtRest = !sliding();
        const TouchIntent intent = judgeTouch(touch);
        follow(intent);
        if (intent == TouchIntent::tap && beganAtRest) {
            game_.sound.playSound(soundBtnClick);
            action();
        }
        return true;
    });
}

Pager::Arrow Pager::addArrow(const Node& parent, int step) {
    const ArrowStyle& style = options_.arrows;
    const bool right = step > 0;
    const std::string id = style.id + (right ? "_r" : "_l");
    const Node group = parent.addGroup()
                           .moveTo({right ? DspW - style.at.x : style.at.x, style.at.y})
                           .setRotation(right ? 180 : 0);
    const Node inactive = group.addImage(style.image + "_false.png").setId(id);
    // The blink has a group of its own, so that it does not undo the dimming of a press.
    const Node blinker = group.addGroup();
    const Node active = blinker.addImage(style.image + "_true.png").setId(id + "_act");
    if (style.blinks) startPulse(blinker, {.time = 300ms, .pause = 100ms});
    makeButton(game_, active, [this, step] { turnTo(page() + step); }, {.sound = std::nullopt});
    turnByWheel(active);
    return {step, inactive, active};
}

void Pager::layOut() {
    strip_.setX(stripX(page()));
    addDots();
    refresh();
}

void Pager::addDots() {
    dots_.removeChildren();
    const float firstX = dotsCentreX - dotSpacing * static_cast<float>(options_.pageCount - 1) / 2;
    for (int page = 1; has(page); ++page) {
        addButton(game_, dots_,
                  {.id = "page_num_" + std::to_string(page),
                   .image = "shared/images/pdot.png",
                   .at = {firstX + dotSpacing * static_cast<float>(page - 1), options_.dotsY},
                   .action = [this, page] { turnTo(page); },
                   .style = {.sound = std::nullopt, .dims = false}});
    }
}

void Pager::refresh() {
    for (const Arrow& arrow : {left_, right_}) {
        arrow.active.setVisible(has(page() + arrow.step));
        arrow.inactive.setVisible(!arrow.active.visible());
    }
    int number = 0;
    for (const Node& dot : dots_.children()) dot.setAlpha(++number == page() ? 0.5 : 1);
}

void Pager::follow(TouchIntent intent) {
    if (intent == TouchIntent::previous) turnTo(page() - 1);
    if (intent == TouchIntent::next) turnTo(page() + 1);
}

void Pager::turnByWheel(const Node& node) {
    node.onWheel([this](float turn) {
        if (turn != 0) follow(turn > 0 ? TouchIntent::previous : TouchIntent::next);
    });
}

}  // namespace kestan2
