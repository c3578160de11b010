#include "range/target.h"

#include "range/visit.h"

namespace kestan2::range {
namespace {

constexpr float targetDownScale = 0.01f;
constexpr float downAlpha = 0.2f;
constexpr Millis riseTime = 1000ms;
constexpr Millis runTime = 2000ms;
constexpr Millis fallTime = 1200ms;

}  // namespace

Target::Target(const Node& parent, const TargetPlace& place) : place_(place) {
    const bool isSmall = place.distance == Distance::far;
    const std::string size = isSmall ? "small" : "large";
    // The pictures are four times the size, to stay sharp through an optic.
    const auto add = [](const Node& group, const std::string& look) {
        return group.addImage(sharedImage("shooting_target_" + look))
            .setAnchor(anchor::bottom)
            .setScale(0.25f);
    };

    board_ = parent.addGroup().setId("target").moveTo(place.foot);
    board_.setScale({1, targetDownScale}).setAlpha(downAlpha);
    targetNormal_ = add(board_, size);
    targetRed_ = add(board_, "r_" + size).hide();

    const Node markers = parent.addGroup().moveTo(place.foot).setScale(isSmall ? 0.5f : 1);
    targetGet_ = add(markers, "get").setAlpha(0);
    targetLose_ = add(markers, "lose").setAlpha(0);
}

void Target::raise(TargetKind kind, std::string name) {
    if (kind_) return;
    kind_ = kind;
    targetName_ = std::move(name);
    targetNormal_.setVisible(kind == TargetKind::normal);
    targetRed_.setVisible(kind == TargetKind::red);

    const float throughHaze = place_.distance == Distance::far ? 0.7f : 1;
    tilt_.cancel();
    tilt_ = board_.to({.yScale = 1, .alpha = throughHaze, .time = riseTime, .easing = Easing::outQuad});
    if (place_.run > 0) board_.scope().after(riseTime, [this] { run(); });
}

void Target::knockDown() {
    if (!kind_) return;
    fall();
    if (place_.run == 0) kind_.reset();
}

void Target::showMarker(Side side) const {
    const Node marker = side == Side::myself ? targetGet_ : targetLose_;
    marker.to(
        {.alpha = 1, .time = 500ms, .onComplete = [marker] { marker.to({.alpha = 0, .time = 500ms}); }});
}

void Target::run() {
    board_.to({.x = place_.foot.x + place_.run, .time = runTime, .onComplete = [this] { fall(); }});
    board_.scope().after(runTime + fallTime, [this] {
        board_.moveTo(place_.foot);
        kind_.reset();
    });
}

void Target::fall() {
    tilt_.cancel();
    tilt_ = board_.to(
        {.yScale = targetDownScale, .alpha = downAlpha, .time = fallTime, .easing = Easing::outBounce});
}

}  // namespace kestan2::range
