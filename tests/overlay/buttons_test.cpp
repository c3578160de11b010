#include "overlay/overlay_fixture.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;
using Buttons = OverlayTest;

TEST_F(Buttons, HelpPaysOnceAndTheGuideFinishesEachMove) {
    visit("g17");
    for (const char* id : {"menu_help_false", "menu_help_true", "menu_help_false"}) rig.tap(id);
    EXPECT_TRUE(overlay().helpMode());
    EXPECT_EQ(playPoints(), 3 + 2);

    const auto crossing = [&] { return Vec2{rig.shown("line_y").x(), rig.shown("line_x").y()}; };
    const HelpTarget trigger{{430, 260}, Gesture::tap};
    const HelpTarget slide{{430, 160}, Gesture::right};
    rig.heard();
    overlay().guideTo(trigger);
    rig.run(400ms);
    overlay().guideTo(slide);
    rig.run(400ms);
    overlay().guideTo(trigger);
    EXPECT_EQ(crossing(), trigger.at);
    EXPECT_TRUE(rig.seesImage("hp_tap.png"));
    EXPECT_THAT(rig.heard(), testing::SizeIs(1));

    overlay().guideTo(slide);
    EXPECT_FALSE(rig.shown("hint_arrow"));
    rig.run(800ms);
    EXPECT_EQ(crossing(), slide.at);
    EXPECT_TRUE(rig.seesImage("hp_right.png"));

    overlay().guideTo(std::nullopt);
    rig.run(800ms);
    EXPECT_FALSE(screenArea.contains(crossing()));
}

TEST_F(Buttons, ZoomStaysInBoundsAndATapBringsTheGunHome) {
    visit("g17");
    const Node box = scene().screen.GunBox;
    rig.drag({770, 240}, {770, 200}, 5);
    EXPECT_FLOAT_EQ(box.scale().x, 1.1f);
    rig.drag({770, 240}, {770, 100}, 40);
    EXPECT_FLOAT_EQ(box.scale().x, 1.4f);
    scene().screen.panTo({1600, 420});
    rig.drag({770, 240}, {770, 400}, 50);
    EXPECT_FLOAT_EQ(box.scale().x, 0.7f);
    EXPECT_LE(box.x(), 1148 * 0.7f);

    rig.tap("zoom_out");
    rig.run(300ms);
    EXPECT_EQ(box.scale(), Vec2(1, 1));
    EXPECT_EQ(box.position(), gunBoxHome);
}

TEST_F(Buttons, EachGunHasOnlyThoseThatSuitIt) {
    visit("m4a1");
    rig.tap("move_off");
    EXPECT_TRUE(overlay().isCustomMove());

    visit("g17");
    EXPECT_FALSE(rig.shown("move_off") || rig.shown("move_on") || overlay().isCustomMove());
    rig.tap("gamecenter");
    EXPECT_THAT(rig.phone.openedUrls, ElementsAre("gamecenter:"));

    visit("rpg7");
    EXPECT_FALSE(rig.shown("srange") || rig.shown("gamecenter"));
    rig.tap("menu_shop");
    rig.tap("menu_spec_false");
    rig.run(100ms);
    EXPECT_FALSE(rig.game().utils.isMoveScene() || rig.sees("Power"));
}

TEST_F(Buttons, LeadToTheShopAndByWayOfANicknameToTheRange) {
    const auto destination = [&](const char* id) {
        visit("g17");
        rig.tap(id);
        rig.run(1000ms);
        return rig.game().page;
    };
    EXPECT_EQ(destination("menu_shop"), Page::shop);
    EXPECT_EQ(destination("srange"), Page::screen_name);
    rig.db().setProfile("Ann", "female", "JP");
    EXPECT_EQ(destination("srange"), Page::range);
}

TEST_F(Buttons, SpecPanelKeepsItsPlaceAndSurvivesQuickToggling) {
    visit("g17");
    rig.tap("menu_spec_false");
    rig.run(50ms);
    rig.drag({100, 280}, {400, 200});
    rig.tap("menu_spec_true");
    rig.tap("menu_spec_false");
    rig.run(300ms);
    EXPECT_TRUE(rig.sees("Effective-Range"));
    EXPECT_EQ(rig.shown("specGroup").position(), Vec2(300, -80));

    rig.tap("menu_spec_true");
    rig.run(150ms);
    EXPECT_FALSE(rig.sees("Effective-Range"));
}

TEST_F(OverlayTest, TheDormantPiecesAreHiddenAndWorkOnceShown) {
    visit("g17");
    const GunScreen& screen = scene().screen;
    for (const char* id : {"zoom_in", "Custom_toast", "sys_info"}) {
        EXPECT_FALSE(rig.shown(id));
        screen.view.find(id).show();
    }
    screen.GunBox.setScale(0.7f);

    rig.tap("custom_toast_no");
    rig.tap("zoom_in");
    rig.run(300ms);
    EXPECT_EQ(screen.GunBox.scale().x, 1);
    EXPECT_TRUE(rig.sees("used mem:"));
}

}  // namespace
}  // namespace kestan2
