#include "screens/carousel.h"

#include <algorithm>

#include "ui/button.h"
#include "ui/pulse.h"

namespace kestan2 {
namespace {

constexpr int shownCards = 3;
constexpr float rowY = DspH / 2 + 30;
constexpr float spacing = 240;
// Keeps the cards that do not show clear of the screen's edges.
constexpr float offstageGap = 80;
// No band between a tap and a swipe: every level touch is one or the other.
constexpr SwipeLimits limits{.tap = DspW, .swipe = 70};

}  // namespace

Carousel::Carousel(Game& game, const Node& parent, int count) : game_(game), count_(count) {
    for (int index = 0; index < count; ++index) {
        cards_.push_back(parent.addGroup().moveTo({cardX(index), rowY}));
    }
    activePrev_ = addArrow(parent, -1);
    activeNext_ = addArrow(parent, +1);
    showArrows();
}

void Carousel::swipeOn(const Node& node, Action onPress, Action onPick) {
    node.onTouch([this, onPress = std::move(onPress), onPick = std::move(onPick)](const Touch& touch) {
        if (touch.phase == Phase::began && onPress) onPress();
        const TouchIntent intent = judgeTouch(touch, limits);
        if (intent == TouchIntent::none) return true;
        const bool moved = intent != TouchIntent::tap && move(intent == TouchIntent::next ? +1 : -1);
        if (!moved && onPick) onPick();
        return true;
    });
}

Node Carousel::addArrow(const Node& parent, int step) {
    const bool next = step > 0;
    const Node arrow = parent.addGroup()
                           .setId(next ? "next" : "prev")
                           .moveTo({next ? DspW - 20 : 20, rowY})
                           .setRotation(next ? 180 : 0);
    arrow.addImage("shared/images/pager_false.png");
    const Node active = arrow.addImage("shared/images/pager_true.png");
    startPulse(active, {.low = 0, .time = 500ms, .easing = Easing::outQuad});
    makeButton(game_, arrow, [this, step] { move(step); }, {.dims = false});
    return active;
}

bool Carousel::canMove(int step) const {
    return first_ + step >= 0 && first_ + step + shownCards <= count_;
}

bool Carousel::move(int step) {
    if (!canMove(step)) return false;
    first_ += step;
    int index = 0;
    for (const Node& card : cards_) card.to({.x = cardX(index++), .time = 200ms});
    showArrows();
    return true;
}

float Carousel::cardX(int index) const {
    const int place = index - first_;
    const float middle = static_cast<float>(std::min(count_, shownCards) - 1) / 2;
    const float gap = place < 0 ? -offstageGap : place >= shownCards ? offstageGap : 0;
    return DspW / 2 + spacing * (static_cast<float>(place) - middle) + gap;
}

void Carousel::showArrows() {
    activePrev_.setVisible(canMove(-1));
    activeNext_.setVisible(canMove(+1));
}

}  // namespace kestan2
