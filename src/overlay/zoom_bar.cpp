#include "overlay/zoom_bar.h"

namespace kestan2 {
namespace {

constexpr float zoomStep = 0.02f;
constexpr float farthest = 0.7f;
constexpr float nearest = 1.4f;

class ZoomListener {
public:
    ZoomListener(Game& game, const GunScreen& screen, const Gate& gate, Node bar)
        : game_(game), screen_(screen), gate_(gate), bar_(std::move(bar)) {}

    bool operator()(const Touch& touch) {
        if (touch.phase == Phase::began) return press();
        const float rise = touch.start.y - touch.at.y;
        if (touch.phase == Phase::moved && rise != 0) zoomBy(rise > 0 ? zoomStep : -zoomStep);
        if (touch.isOver()) bar_.setAlpha(1);
        if (touch.phase == Phase::ended && rise == 0) goHome();
        return true;
    }

private:
    bool press() {
        if (!gate_.open()) return false;
        homing_.cancel();
        game_.sound.playSound(soundZoom_out);
        bar_.setAlpha(0.5);
        return true;
    }

    // Each move of the finger is one step, however far it went.
    void zoomBy(float step) const {
        const Node& box = screen_.GunBox;
        box.setScale(std::clamp(box.scale().x + step, farthest, nearest));
        screen_.panTo(box.position());
    }

    void goHome() {
        game_.sound.playSound(soundZoom_in);
        homing_ = screen_.GunBox.to(
            {.x = gunBoxHome.x, .y = gunBoxHome.y, .scale = 1, .time = 300ms, .easing = Easing::inOutQuad});
        homing_.attach(bar_.from({.alpha = 0.5, .time = 300ms, .easing = Easing::inOutQuad}));
    }

    Game& game_;
    const GunScreen& screen_;
    const Gate& gate_;
    Node bar_;
    Step homing_;
};

}  // namespace

void addZoomBar(Game& game, const GunScreen& screen, const Gate& gate) {
    const Node bar = screen.Menu.addImage("shared/images/btn_zoom_bar.png");
    bar.setId("zoom_out").setAnchor(anchor::right).moveTo({790, 240});
    bar.onTouch(ZoomListener(game, screen, gate, bar));
}

}  // namespace kestan2
