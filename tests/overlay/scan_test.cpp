#include "overlay/overlay_fixture.h"

namespace kestan2 {
namespace {

using Scan = OverlayTest;

TEST_F(Scan, RevealsTheGunThenOpensInputAndPaysOnceADay) {
    arriveAt("g17");
    rig.run(690ms);
    EXPECT_FALSE(scene().screen.Gun.showing());
    rig.run(20ms);
    EXPECT_TRUE(scene().screen.Gun.showing());
    rig.tap("menu_customize");
    rig.tap("memory01_off");
    rig.run(1900ms);
    EXPECT_FALSE(overlay().takesTouches());
    EXPECT_FALSE(overlay().is_customing());

    rig.run(40ms);
    EXPECT_TRUE(overlay().takesTouches());
    EXPECT_TRUE(rig.sees("Start Simulator. Get 3 PP"));
    visit("g17");
    EXPECT_EQ(playPoints(), 3);
    visit("g26");
    EXPECT_EQ(playPoints(), 6);
}

TEST_F(Scan, SavesTheThumbnailAndLeavesTheScreenAsItWas) {
    arriveAt("g17");
    GunScreen& screen = scene().screen;
    const Node shadow = screen.Gun.addGroup();
    const Node beam = screen.Gun.addGroup().hide();
    screen.hiddenInCapture = {shadow, beam};
    const std::vector<Node> layers = screen.GunBox.children();
    const Rect before = screen.Gun.bounds();
    rig.run(2700ms);

    const PictureRef saved = rig.game().graphics.picture(rig.documents() / "thumbnail_g17.jpg");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), Vec2(280, 168));
    EXPECT_TRUE(shadow.visible());
    EXPECT_FALSE(beam.visible());
    EXPECT_EQ(screen.GunBox.children(), layers);
    EXPECT_EQ(screen.Gun.bounds().topLeft, before.topLeft);
}

class Tutorial : public OverlayTest {
protected:
    Tutorial() : OverlayTest({.player = Player::beginner}) {}

    // The second tap must not skip a hint.
    void confirm(int step) {
        rig.run(1000ms);
        const std::string ok = "tutorial_toast_ok" + std::to_string(step);
        rig.tap(ok);
        rig.tap(ok);
        rig.run(300ms);
    }
};

TEST_F(Tutorial, HoldsEverythingBackUntilItsLastHintAndRunsOnce) {
    visit("g17");
    confirm(1);
    confirm(2);
    arriveAt("g26");
    EXPECT_FALSE(rig.shown("tutorial_spotlight"));

    rig.run(2700ms);
    for (int step = 1; step < 7; ++step) confirm(step);
    rig.tap("menu_help_false");
    rig.tap("memory01_off");
    EXPECT_FALSE(overlay().helpMode() || overlay().takesTouches() || rig.shown("memory_toast"));
    EXPECT_FALSE(rig.db().getTutorial());
    confirm(7);
    EXPECT_TRUE(overlay().takesTouches());

    rig.restart();
    visit("g17");
    EXPECT_TRUE(overlay().takesTouches());
}

struct CaptureMode : OverlayTest {
    CaptureMode() : OverlayTest({.settings = {.flags = {.main_get_capture = true}}}) {}
};

TEST_F(CaptureMode, LeavesTheGunAloneOnTheScreen) {
    visit("g17");
    rig.run(6000ms);
    EXPECT_TRUE(scene().screen.Gun.showing());
    EXPECT_THAT(rig.texts(), testing::IsEmpty());
    EXPECT_FALSE(overlay().takesTouches());
    EXPECT_FALSE(exists(rig.game().utils.savedThumbnail("g17")));
}

struct CreatingGun : OverlayTest {
    CreatingGun() : OverlayTest({.settings = {.flags = {.main_creating_gun = true}}}) {}
};

TEST_F(CreatingGun, ScansQuicklyAndMeasuresOnTheGrid) {
    arriveAt("g17");
    rig.run(1520ms);
    EXPECT_TRUE(overlay().takesTouches());
    EXPECT_FALSE(exists(rig.game().utils.savedThumbnail("g17")));

    rig.tap("admin_bt_grid");
    rig.run(100ms);
    rig.drag({500, 300}, {420, 340});
    EXPECT_THAT(rig.texts(),
                testing::IsSupersetOf({"[device]  x:420 y:340", "[world]  x:20 y:100", "[trip]  x:80 y:40"}));
}

}  // namespace
}  // namespace kestan2
