#include <tuple>

#include "support/shooter.h"

// What a grenade's pieces do in the air, beyond what its gesture scripts show.
namespace kestan2 {
namespace {

std::string heardTogether(Rig& rig) {
    std::string words;
    for (const std::string& sound : rig.heard()) words += (words.empty() ? "" : " ") + sound;
    return words;
}

// The smoke grenade's screen has no scan line sweeping it and a backdrop at full strength; the stun grenade's
// is like any gun's.
TEST(Grenade, OnlyTheSmokeGrenadeStandsOnAPlainBackdrop) {
    for (const auto& [gun, scanned, alpha] : {std::tuple{"smokegrenade", false, 1.f}, {"m84", true, 0.95f}}) {
        Rig rig;
        Shooter shooter(rig, gun);
        rig.run(8s);
        EXPECT_EQ(static_cast<bool>(rig.shown("scan_sub")), scanned) << gun;
        EXPECT_FLOAT_EQ(rig.shown("background").alpha(), alpha) << gun;
    }
}

// The ring comes off once, however quickly it is tugged again, and its pin follows it once. Once out, it lets
// a finger through to whatever it has fallen on.
TEST(Grenade, ASecondTugOnTheRingPullsNothing) {
    Rig rig;
    Shooter shooter(rig, "m84");
    const Node pin = shooter.part("safety");
    const Vec2 pinHome = pin.position();
    const Vec2 ring = shooter.spotOn("barrel");
    rig.tap(ring);
    rig.run(50ms);
    rig.tap(ring);
    rig.run(100ms);
    EXPECT_EQ(pin.position(), pinHome) << "the pin waits for the ring";
    rig.run(600ms);
    EXPECT_EQ(heardTogether(rig), "extract extract");
    EXPECT_GT(pin.position().x, pinHome.x + 100) << "flung to the right";
    EXPECT_FALSE(shooter.part("barrel").hearsTouches());
}

// The grenade flies onto the floor in front of the player, and the lever off to the left.
TEST(Grenade, TheBodyLandsOnTheFloorAndTheLeverFliesOff) {
    Rig rig;
    Shooter shooter(rig, "m84");
    const Node body = shooter.part("grenade"), lever = shooter.part("trigger");
    const Vec2 leverHome = lever.position();
    shooter.tap("barrel");
    shooter.tap("grenade");
    rig.run(1000ms);
    EXPECT_LT(lever.position().x, leverHome.x - 200);
    const Rect landed = body.bounds();
    EXPECT_NEAR(landed.bottom(), 380, 6) << "at rest on the floor";
    EXPECT_GT(landed.centre().x, 250);
    EXPECT_LT(landed.centre().x, 550);
}

// Loading a memory slot builds the pictures anew.
void rebuild(Rig& rig) {
    rig.tap("memory01_off");
    rig.run(100ms);
    rig.tap("memory_toast_load");
    rig.run(50ms);
}

// A rebuild puts the pieces back, but neither sets the fuse again nor lights a second flash, and the flash
// still fades to leave the grenade ready.
TEST(Grenade, ARebuildBringsThePiecesHomeAndLightsNoSecondFlash) {
    Rig rig;
    Shooter shooter(rig, "m84");
    const Node gun = rig.game().stage.root().find("Gun");
    const Node body = shooter.part("grenade");
    shooter.tap("barrel");
    shooter.tap("grenade");
    ASSERT_NE(body.position(), Vec2{});
    rebuild(rig);
    EXPECT_EQ(body.position(), Vec2{}) << "home, during the fuse";

    rig.run(2000ms);
    EXPECT_EQ(shooter.shots(), 1);
    const Node flash = gun.find("flashlight");
    EXPECT_TRUE(flash.showing());
    rebuild(rig);
    rig.run(2000ms);
    const auto flashes =
        std::ranges::count_if(gun.children(), [](const Node& each) { return each.id() == "flashlight"; });
    EXPECT_EQ(flashes, 1);
    EXPECT_LT(flash.alpha(), 0.95f) << "fading";

    rig.run(5000ms);
    EXPECT_FALSE(flash.visible());
    EXPECT_EQ(shooter.shots(), 1) << "one fuse, one bang";
    shooter.tap("barrel");
    shooter.tap("grenade");
    rig.run(2100ms);
    EXPECT_EQ(shooter.shots(), 2) << "ready again";
}

}  // namespace
}  // namespace kestan2
