#include "overlay/help_guide.h"

#include "ui/sound.h"

namespace kestan2 {
namespace {

// Off the screen at every zoom.
constexpr Vec2 restingPlace{1200, 700};

struct Arrow {
    const char* sheet = "";
    Vec2 frameSize;
    // A drag is shown beside the control, so as not to cover it.
    Vec2 offset{50, -20};
};

Arrow arrowFor(Gesture gesture) {
    switch (gesture) {
    case Gesture::tap: return {"shared/images/hp_tap.png", {50, 50}, {0, 0}};
    case Gesture::up: return {"shared/images/hp_up.png", {32, 63}};
    case Gesture::down: return {"shared/images/hp_down.png", {32, 63}};
    case Gesture::left: return {"shared/images/hp_left.png", {63, 32}};
    case Gesture::right: return {"shared/images/hp_right.png", {63, 32}};
    }
    return {};
}

// A faint band with a bright core, without which it would be lost on the teal mat.
Node addGuideLine(const Node& layer, float length) {
    const Node line = layer.addRect(Rect::around({}, {length, 10}), colors::teal.faded(0.2f));
    line.addRect(Rect::around({}, {length, 1.5}), colors::paleTeal.faded(0.7f));
    return line.hide();
}

}  // namespace

HelpGuide::HelpGuide(Sound& sound, Node layer) : sound_(sound), layer_(std::move(layer)) {
    line_x = addGuideLine(layer_, 3 * DspW).setId("line_x").moveTo({screenCentre.x, restingPlace.y});
    line_y = addGuideLine(layer_, 3 * DspH)
                 .setId("line_y")
                 .moveTo({restingPlace.x, screenCentre.y})
                 .setRotation(90);
}

void HelpGuide::guideTo(const std::optional<HelpTarget>& target) {
    if (help_moving || target == target_) return;
    target_ = target;
    moveLine(target ? target->at : restingPlace);
}

void HelpGuide::moveLine(Vec2 place) {
    help_moving = true;
    sound_.playSound(soundHelp3);
    arrow_.remove();
    line_y.show().to({.x = place.x, .time = 800ms, .easing = Easing::outExpo});
    line_x.show().to(
        {.y = place.y, .time = 800ms, .easing = Easing::outExpo, .onComplete = [this] { arrive(); }});
}

void HelpGuide::arrive() {
    help_moving = false;
    if (!target_) return;
    const Arrow arrow = arrowFor(target_->gesture);
    arrow_ = layer_.addImage(arrow.sheet).setId("hint_arrow").setFrameSize(arrow.frameSize);
    arrow_.moveTo(target_->at + arrow.offset);
    arrow_.play({.frames = 4, .period = 1200ms, .runs = 5, .onComplete = [this] { arrow_.remove(); }});
}

}  // namespace kestan2
