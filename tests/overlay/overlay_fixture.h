#pragma once

#include "overlay/info_gun.h"
#include "support/rig.h"

namespace kestan2 {

// The overlay over a gun with no mechanisms, so that a test can set the state of any gun of the catalogue.
struct BareGunScene : Scene {
    BareGunScene(Game& game, const Node& view, const GunRecord& gun)
        : state{gun}, screen(view, state), overlay(game, screen) {
        screen.Gun.addRect({{100, 100}, {500, 300}}, colors::black);
    }

    GunState state;
    GunScreen screen;
    InfoGun overlay;
};

class OverlayTest : public testing::Test {
protected:
    explicit OverlayTest(RigOptions options = {}) : rig(std::move(options)) {}

    void arriveAt(std::string_view gunId) {
        const GunRecord& gun = *guns::getGun(gunId);
        ASSERT_TRUE(rig.runUntil([this] { return !rig.game().utils.isMoveScene(); }));
        rig.game().scenes.gotoScene(
            [&](const Node& view) { return std::make_unique<BareGunScene>(rig.game(), view, gun); }, 0ms);
        rig.run(1ms);
    }

    // Arrives and waits out the scan.
    void visit(std::string_view gunId) {
        arriveAt(gunId);
        rig.run(2700ms);
    }

    BareGunScene& scene() { return dynamic_cast<BareGunScene&>(*rig.game().scenes.current()); }
    InfoGun& overlay() { return scene().overlay; }
    int playPoints() { return rig.db().getPlayPoint().point; }

    Rig rig;
};

}  // namespace kestan2
