#include "ui/scroll_area.h"

#include <algorithm>
#include <optional>

namespace kestan2 {
namespace {

constexpr float wheelStep = 60;
constexpr float thumbWidth = 3;
constexpr float thumbInset = 10;
constexpr float shortestThumb = 24;
// A finger that has rested this long before it lifts throws nothing.
constexpr Millis restTime = 80ms;
// A throw carries the content as far as the finger would have gone in this time.
constexpr Millis throwReach = 200ms;

class Scroller {
public:
    Scroller(const Node& view, Node content, Vec2 size, float contentHeight)
        : content_(std::move(content)), range_(contentHeight - size.y) {
        const float length = std::max(shortestThumb, size.y * size.y / contentHeight);
        const float x = size.x - thumbInset;
        thumbTravel_ = size.y - length;
        view.addRect({{x, 0}, {thumbWidth, size.y}}, colors::teal.faded(0.2));
        thumb_ = view.addGroup();
        thumb_.addRect({{x, 0}, {thumbWidth, length}}, colors::teal);
    }

    void touch(const Touch& touch) {
        if (touch.phase == Phase::began && !finger_) grab(touch);
        if (finger_ != touch.id) return;
        if (touch.phase == Phase::moved) drag(touch);
        if (touch.isOver()) finger_.reset();
        if (touch.phase == Phase::ended && now() - lastMove_ < restTime) {
            glideTo(offset() + speed_ * static_cast<float>(throwReach.count()), throwReach * 3);
        }
    }

    void wheel(float turn) { glideTo((glide_.running() ? target_ : offset()) - turn * wheelStep, 160ms); }

private:
    float offset() const { return -content_.y(); }
    Millis now() const { return content_.scope().now(); }

    void grab(const Touch& touch) {
        glide_.cancel();
        finger_ = touch.id;
        lastY_ = touch.at.y;
        lastMove_ = now();
        speed_ = 0;
    }

    void drag(const Touch& touch) {
        const float step = std::exchange(lastY_, touch.at.y) - touch.at.y;
        const Millis passed = now() - std::exchange(lastMove_, now());
        speed_ = step / static_cast<float>(std::max<Millis>(passed, 16ms).count());
        scrollTo(offset() + step);
    }

    void glideTo(float target, Millis time) {
        target_ = std::clamp(target, 0.f, range_);
        glide_.cancel();
        glide_ = content_.scope().animate(
            [this, from = offset()](float t) { scrollTo(from + (target_ - from) * t); },
            {.time = time, .easing = Easing::outCubic});
    }

    void scrollTo(float wanted) {
        content_.setY(-std::clamp(wanted, 0.f, range_));
        thumb_.setY(thumbTravel_ * offset() / range_);
    }

    Node content_;
    Node thumb_;
    float range_;
    float thumbTravel_ = 0;
    std::optional<int> finger_;
    float lastY_ = 0;
    Millis lastMove_{0};
    // Units a millisecond.
    float speed_ = 0;
    float target_ = 0;
    Step glide_;
};

}  // namespace

void addScrollArea(const Node& parent, const Rect& area, const std::function<float(const Node&)>& fill) {
    const Rect inside{{0, 0}, area.size};
    const Node view = parent.addGroup().moveTo(area.topLeft).setClip(inside).setHitArea(inside);
    const Node content = view.addGroup();
    const float height = fill(content);
    if (height <= area.size.y) return;

    Scroller& scroller = view.own<Scroller>(view, content, area.size, height);
    view.onWheel([&scroller](float turn) { scroller.wheel(turn); });
    view.onTouch([&scroller](const Touch& touch) {
        scroller.touch(touch);
        return true;
    });
}

}  // namespace kestan2
