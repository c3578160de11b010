#include "overlay/intro_scan.h"

#include "ui/game.h"

namespace kestan2 {

IntroScan::IntroScan(Game& game, const GunScreen& screen, Listeners listeners)
    : game_(game), screen_(screen), listeners_(std::move(listeners)) {
    const Node scan = screen.Scan.hide();
    veil_ = scan.addRect(screenArea, colors::teal).setId("scan2");
    bar_ = scan.addImage("shared/images/scan.png")
               .setId("scan")
               .setSize({1257, DspH})
               .setAnchor(anchor::topLeft);
    caption_ = scan.addImage("shared/images/building_str.png").setId("start_gunname").moveTo(screenCentre);
    scheduleScan(700ms);
}

void IntroScan::rescan() const {
    screen_.scan_sub.setAlpha(0);
    scheduleScan(800ms);
}

void IntroScan::scheduleScan(Millis delay) const {
    for (const Node& node : {veil_, bar_, caption_}) node.hide().scope().cancelAll();
    screen_.GunBox.hide();
    caption_.show().setAlpha(0).to({.alpha = 1, .time = 200ms, .easing = Easing::inQuad});
    veil_.scope().after(delay, [this] { startscan(); });
}

void IntroScan::startscan() const {
    listeners_.onStart();
    game_.sound.playSound(soundGunProt);
    screen_.GunBox.setScale(1).show();
    screen_.panTo(screen_.GunBox.position());
    screen_.Scan.show();
    screen_.scan_sub.to({.alpha = 1, .time = 800ms});

    const bool quick = game_.settings.flags.main_creating_gun;
    bar_.setX(-350).show().to(
        {.x = DspW + 300, .time = quick ? 10ms : 1000ms, .easing = Easing::inQuad, .onComplete = [this] {
             bar_.hide();
         }});
    veil_.setAlpha(0.5).show().to(
        {.alpha = 0, .time = quick ? 20ms : 1200ms, .easing = Easing::inQuad, .onComplete = [this] {
             finish();
         }});
}

void IntroScan::finish() const {
    caption_.to({.alpha = 0, .time = 800ms, .easing = Easing::inQuad, .onComplete = listeners_.onEnd});
}

}  // namespace kestan2
