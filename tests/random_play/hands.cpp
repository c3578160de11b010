#include "random_play/hands.h"

#include "support/mutation.h"

namespace kestan2 {
namespace {

constexpr int fingerCount = 3;

void collectAreas(const Node& node, std::vector<Rect>& areas) {
    if (!node.visible() || node.alpha() <= 0) return;
    const std::vector<Node> children = node.children();
    for (const Node& child : children) collectAreas(child, areas);
    if (!children.empty() || !node.text().empty()) return;
    if (const Rect area = node.bounds().intersected(screenArea); !area.empty()) areas.push_back(area);
}

}  // namespace

Vec2 Hands::within(const Rect& area) {
    const double x = random_.real(area.left(), area.right());
    return {x, random_.real(area.top(), area.bottom())};
}

Vec2 Hands::anywhere() {
    return within(screenArea);
}

std::vector<Control> Hands::liveControls() {
    const Stage& stage = rig_.game().stage;
    std::vector<Rect> areas;
    collectAreas(stage.root(), areas);

    std::vector<Node> found;
    std::vector<Control> controls;
    for (const Rect& area : areas) {
        const Vec2 spot = within(area);
        const std::vector<Node> listeners = stage.listenersAt(spot);
        if (listeners.empty() || std::ranges::count(found, listeners.front()) > 0) continue;
        const Node& node = found.emplace_back(listeners.front());
        controls.push_back({node.id().empty() ? node.imagePath() : node.id(), spot});
    }
    return controls;
}

// When all fingers are down, the first comes down again, as if its release had been lost.
int Hands::press(Vec2 at) {
    int finger = 0;
    while (down_.contains(finger)) ++finger;
    finger %= fingerCount;
    rig_.send(Touch{Phase::began, down_[finger] = at, finger});
    return finger;
}

void Hands::slide(int finger, Vec2 by, int steps) {
    for (int step = 0; step < steps; ++step) {
        down_[finger] = down_[finger] + by * (1.f / static_cast<float>(steps));
        rig_.send(Touch{Phase::moved, down_[finger], finger});
    }
}

void Hands::lift(int finger, Phase phase) {
    rig_.send(Touch{phase, down_.extract(finger).mapped(), finger});
}

void Hands::finish(int finger) {
    const int draw = random_.between(1, 100);
    if (draw > 10) lift(finger, draw > 15 ? Phase::ended : Phase::cancelled);
}

void Hands::liftAll() {
    while (!down_.empty()) lift(down_.begin()->first);
}

void Hands::tap(Vec2 at) {
    lift(press(at));
}

void Hands::drag(Vec2 from, Vec2 by) {
    const int finger = press(from);
    slide(finger, by, random_.between(2, 50));
    finish(finger);
}

void Hands::work(Vec2 at) {
    switch (random_.between(0, 11)) {
    case 0: return drag(at, {random_.between(-260, 260), 0});
    case 1: return drag(at, {0, random_.between(-120, 120)});
    case 2: tap(at); break;
    }
    const int finger = press(at);
    if (random_.between(0, 7) == 0) rig_.run(Millis(random_.between(50, 1500)));
    while (random_.between(0, 7) == 0) {
        const Vec2 by = (anywhere() - screenCentre) * 0.6f;
        slide(finger, by, random_.between(1, 12));
    }
    finish(finger);
}

void Hands::tapBoth(Vec2 first, Vec2 second) {
    for (const Phase phase : {Phase::began, Phase::ended}) {
        rig_.app().handle(Touch{phase, first, fingerCount});
        rig_.send(Touch{phase, second, fingerCount + 1});
    }
}

void Hands::fidget() {
    if (down_.empty()) return;
    const int finger = anyOf(down_, random_).first;
    if (random_.between(0, 1) == 0) slide(finger, (anywhere() - screenCentre) * 0.3f, 4);
    if (random_.between(0, 1) == 0) finish(finger);
}

void Hands::useKeys() {
    constexpr Key keys[] = {Key::space, Key::space, Key::enter, Key::backspace};
    constexpr const char* texts[] = {"7", "20130405", "Ab", " ", "%:&", "あ★"};
    switch (random_.between(0, 2)) {
    case 0: return rig_.send(Typed{anyOf(texts, random_)});
    case 1: return rig_.send(Wheel{anywhere(), static_cast<float>(random_.between(-12, 12)) / 2});
    default: return rig_.send(KeyPress{anyOf(keys, random_), random_.between(0, 1) == 0});
    }
}

}  // namespace kestan2
