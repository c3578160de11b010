#include <fmt/core.h>

#include "catalogue/guns.h"
#include "catalogue/items.h"
#include "support/shooter.h"

namespace kestan2 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

std::vector<Millis> timesOf(const Rig& rig, std::string_view stem) {
    std::vector<Millis> times;
    for (const auto& sound : rig.audio.played) {
        if (sound.file.stem() == stem) times.push_back(sound.at);
    }
    return times;
}

// Fits a bought part through the parts window, and waits for the new scan.
void applyPart(Rig& rig, const std::string& itemId) {
    rig.tap("menu_customize");
    rig.run(500ms);
    rig.tap(itemId);
    rig.tap("custom_update");
    rig.run(3500ms);
}

TEST(Shot, FlashesKicksVibratesAndThrowsACaseThatRings) {
    Rig rig;
    Shooter shooter(rig, "g17");
    shooter.rack();
    const Node gun = rig.shown("Gun");
    const Vec2 rest = gun.position();
    rig.heard();

    rig.press(shooter.spotOn("trigger"));
    rig.run(48ms);
    EXPECT_THAT(rig.heard(), testing::UnorderedElementsAre("hammer_atack", "fire", "extract", "slide_push1"));
    EXPECT_TRUE(rig.shown("background_fire"));
    EXPECT_GT(gun.rotation(), 4);
    EXPECT_TRUE(rig.shown("barrett1"));
    EXPECT_EQ(rig.phone.vibrations, 1);

    rig.release();
    rig.run(1s);
    EXPECT_THAT(rig.heard(), ElementsAre(testing::StartsWith("case")));
    EXPECT_FALSE(rig.shown("barrett1"));
    EXPECT_EQ(gun.position(), rest);
}

// Cases that drop out of the floor of the gun glance off a pin on their way down, and none stays on it.
TEST(Shot, EveryCaseReachesTheFloor) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Rig rig({.seed = seed});
        Shooter shooter(rig, "p90");
        const Node cases = rig.shown("ExtractCase");
        for (int magazine = 0; magazine < 3; ++magazine) {
            shooter.rack();
            shooter.hold("trigger", 2s);
            // Rounds thrown out live by the hand go the same way.
            for (int pull = 0; pull < 5; ++pull) shooter.rack();
            shooter.changeMagazine();
        }
        EXPECT_GT(shooter.shots(), 100);
        rig.run(5s);
        EXPECT_EQ(std::ranges::count_if(cases.children(),
                                        [](const Node& each) { return each.id().starts_with("barrett"); }),
                  0)
            << seed;
    }
}

// The precision rifles that face right throw their cases out towards the eye, over the gun; the rest throw
// them out of sight behind it. The guide stays on top of both.
TEST(Shot, CasesFlyInFrontOfTheRiflesThatThrowThemTowardsTheEye) {
    for (const auto& [gun, inFront] : {std::pair{"m82", true},
                                       {"m24", true},
                                       {"l96a1", true},
                                       {"m14", true},
                                       {"svd", false},
                                       {"wa2000", false},
                                       {"ak47", false},
                                       {"m4a1", false}}) {
        Rig rig;
        Shooter shooter(rig, gun);
        std::vector<std::string> layers;
        for (const Node& layer : rig.shown("GunBox").children()) layers.push_back(layer.id());
        const std::vector<std::string> front{"Background", "Gun", "ExtractCase", "Help"};
        const std::vector<std::string> behind{"Background", "ExtractCase", "Gun", "Help"};
        EXPECT_EQ(layers, inFront ? front : behind) << gun;
    }
}

TEST(Shot, ThroughASuppressorHasNoFlash) {
    Rig rig;
    rig.db().setConfigVibrate(false);
    Shooter shooter(rig, "g17", {"g17_muzzle01"});
    shooter.rack();
    rig.press(shooter.spotOn("trigger"));
    rig.run(32ms);

    EXPECT_THAT(rig.heard(), Contains("fire_silence"));
    EXPECT_FALSE(rig.shown("background_fire"));
    EXPECT_TRUE(rig.seesImage("barrel_long.png"));
    EXPECT_EQ(rig.phone.vibrations, 0);
}

TEST(Shot, AFlashAbovePanStaysPutWhileTheGunKicksAndTheViewMoves) {
    Rig rig;
    Shooter shooter(rig, "g18c");
    shooter.rack();
    rig.drag({700, 420}, {500, 380});
    shooter.drag("selector", {0, 40});
    rig.press(shooter.spotOn("trigger"));
    std::optional<Rect> first;
    for (int shot = 0; shot < 4; ++shot) {
        ASSERT_TRUE(rig.runUntil([&] { return bool(rig.shown("background_fire")); }, 200ms));
        const Node flash = rig.shown("background_fire");
        if (!first) first = flash.bounds();
        EXPECT_EQ(flash.bounds().topLeft, first->topLeft);
        EXPECT_EQ(flash.bounds().size, first->size);
        EXPECT_EQ(flash.parent(), rig.shown("GunBox").parent());
        rig.run(25ms);
    }
    rig.release();
    EXPECT_EQ(first->centre(), Vec2(0, 240));
}

TEST(AutomaticFire, KeepsItsPeriodAtAnyFrameRateAndASecondPullStartsNoSecondChain) {
    for (const auto& [gun, period] : {std::pair{"m4a1", 50ms}, {"scarl", 60ms}, {"g18c", 45ms}}) {
        for (const Millis frame : {7ms, 16ms, 41ms}) {
            Rig rig({.frame = frame});
            Shooter shooter(rig, gun);
            shooter.rack();
            if (shooter.part("selector")) shooter.drag("selector", {0, 24});
            const Vec2 trigger = shooter.spotOn("trigger");
            rig.press(trigger);
            rig.run(300ms);
            rig.app().handle(Touch{Phase::ended, trigger});
            rig.press(shooter.spotOn(rig.shown("trigger") ? "trigger" : "trigger_on"));
            rig.run(300ms);

            const auto shots = timesOf(rig, "fire");
            ASSERT_GE(shots.size(), 10U);
            for (std::size_t shot = 1; shot < shots.size(); ++shot) {
                EXPECT_EQ((shots[shot] - shots[shot - 1]).count(), period.count())
                    << gun << " at " << frame.count();
            }
        }
    }
}

TEST(Touches, ACancelledOneLetsGoAndStartsNoTapAction) {
    Rig rig;
    for (const auto& [gun, shots] : {std::pair{"m4a1", 3}, {"mp7", 4}}) {
        Shooter rifle(rig, gun);
        rifle.rack();
        rig.press(rifle.spotOn("trigger"));
        rig.run(100ms);
        rig.send(SystemEvent::focusLost);
        rig.run(1s);
        EXPECT_EQ(rifle.shots(), shots) << gun;
        rig.audio.played.clear();
    }

    Shooter pistol(rig, "m1911");
    rig.press(pistol.spotOn("hammer"));
    rig.send(SystemEvent::focusLost);
    rig.run(200ms);
    EXPECT_EQ(pistol.state()._cockMode, CockMode::down);

    const Vec2 slide = pistol.spotOn("slide");
    rig.pull(slide, slide + Vec2{200, 0}, 50);
    rig.send(SystemEvent::focusLost);
    rig.run(200ms);
    EXPECT_TRUE(pistol.state().readyToFire());
    EXPECT_EQ(pistol.part("slide").x(), 0);
}

TEST(Touches, OnTheSlideDuringItsReturnAreMeasuredFromWhereTheyBegan) {
    Rig rig;
    Shooter shooter(rig, "m1911");
    const Vec2 slide = shooter.spotOn("slide");
    rig.drag(slide - Vec2{100, 0}, slide - Vec2{70, 0});
    rig.press(slide);
    rig.run(200ms);
    rig.move(slide + Vec2{10, 0});
    EXPECT_EQ(shooter.part("slide").x(), 10);
}

TEST(Touches, HeldStillAgainstTheSpringWorkTheSlideThroughItsStiffBand) {
    Rig rig;
    Shooter shooter(rig, "m1911");
    const Vec2 slide = shooter.spotOn("slide");
    rig.pull(slide, slide + Vec2{140, 0}, 8);
    EXPECT_LT(shooter.part("slide").x(), 75);
    rig.run(300ms);
    rig.release();
    EXPECT_TRUE(shooter.state().readyToFire());
}

TEST(Touches, OfASecondFingerAreIgnored) {
    Rig rig;
    Shooter shooter(rig, "g17");
    shooter.rack();
    const Vec2 trigger = shooter.spotOn("trigger");
    rig.press(shooter.spotOn("slide"));
    rig.press(trigger, 1);
    rig.run(100ms);
    EXPECT_EQ(shooter.shots(), 0);
}

TEST(Help, AfterTheLastShotAndTheCatchItPointsAtWhatActsNext) {
    Rig rig;
    Shooter rifle(rig, "tar21");
    rig.tap("menu_help_false");
    const auto guide = [&] {
        rig.run(2200ms);
        return Vec2{rig.shown("line_y").bounds().centre().x, rig.shown("line_x").bounds().centre().y};
    };
    rifle.rack();
    rifle.tap("safety");
    while (rifle.state()._is_slide_return) rifle.fire();
    EXPECT_EQ(guide(), (Vec2{515, 260}));

    // Over an empty magazine the catch closes the bolt on nothing, so the guide stays on the magazine.
    rifle.tap("slidestop_on");
    EXPECT_EQ(guide(), (Vec2{515, 260}));
    rifle.changeMagazine();
    EXPECT_EQ(guide(), (Vec2{230, 167}));
}

// The UMP's folded stock lies across the trigger guard behind the trigger, and the guide still points at the
// trigger itself.
TEST(Help, FindsTheTriggerInFrontOfAFoldedStock) {
    Rig rig;
    Shooter shooter(rig, "ump");
    shooter.tap("stock_close");
    rig.run(2s);
    shooter.rack();
    rig.tap("menu_help_false");
    shooter.followGuide();
    EXPECT_GT(shooter.shots(), 0);
}

// A light fitted while the guide stands at the trigger lies over the top of the trigger, where the guide
// pointed; after the new scan the guide finds the trigger below the light, and a tap there fires.
TEST(Help, LeavesTheTriggerPointThatALightFittedMeanwhileCovers) {
    Rig rig;
    rig.db().addHistory("m24", "m24_module_lower_b01", false, rig.db().dateText());
    Shooter rifle(rig, "m24");
    rig.tap("menu_help_false");
    for (int step = 0; step < 6 && !rifle.state().readyToFire(); ++step) rifle.followGuide();
    ASSERT_TRUE(rifle.state().readyToFire());

    applyPart(rig, "m24_module_lower_b01");
    rig.run(2200ms);
    // Wherever on the guide's dot a click lands, it does not reach the light.
    const Vec2 guide{rig.shown("line_y").bounds().centre().x, rig.shown("line_x").bounds().centre().y};
    for (int y = -4; y <= 4; ++y) {
        for (int x = -4; x <= 4; ++x) {
            if (x * x + y * y > 16) continue;
            const std::vector<Node> touched = rig.game().stage.listenersAt(guide + Vec2{float(x), float(y)});
            ASSERT_FALSE(touched.empty());
            EXPECT_NE(touched.front().id(), "module_lower_b") << "at " << x << ", " << y << " from the point";
        }
    }
    rig.press(guide);
    rig.run(100ms);
    rig.release();
    EXPECT_EQ(rifle.shots(), 1);
    EXPECT_FALSE(rifle.part("flashlight").showing());
}

// A selector left at safe holds the trigger as surely as the safety lever does, so the guide sends the hand
// to it, and to the trigger once it is off safe.
TEST(Help, PointsAtASelectorLeftAtSafeWhileTheLeverIsOff) {
    Rig rig;
    Shooter rifle(rig, "famas");
    rig.tap("menu_help_false");
    const auto guide = [&] {
        rig.run(2200ms);
        return Vec2{rig.shown("line_y").bounds().centre().x, rig.shown("line_x").bounds().centre().y};
    };
    rifle.rack();
    rifle.tap("safety_f");
    rifle.tap("safety_1");
    ASSERT_FALSE(rifle.state().locked());
    EXPECT_EQ(guide(), (Vec2{392, 330}));
    rifle.tap("safety_s");
    EXPECT_EQ(guide(), (Vec2{415, 266}));
    rifle.tap("selector");
    // Aside from its point, clear of the trigger that lies over the lever beside it.
    EXPECT_EQ(guide(), (Vec2{408, 263})) << "the lever, once it is on";
}

TEST(Stock, TheGunNeverHoldsMoreThanIsOwned) {
    Rig rig;
    rig.db().setAmmo("919parabellum", 5);
    Shooter shooter(rig, "g17");
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 5);
    shooter.rack();
    shooter.changeMagazine();
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 4);

    for (int pull = 0; pull < 6; ++pull) shooter.fire();
    shooter.changeMagazine();
    EXPECT_EQ(shooter.state().StockAmmo, 0);
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 0);
    EXPECT_TRUE(rig.shown("magazine"));
}

// The magazine that goes in on top leaves room in the stock for the chambered round.
TEST(Stock, ATopMagazineTakesNoRoundThatIsChambered) {
    Rig rig;
    rig.db().setAmmo(guns::getGun("p90")->ItemId, 10);
    Shooter shooter(rig, "p90");
    shooter.rack();
    shooter.changeMagazine();
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 9);
    for (int pull = 0; pull < 20 && shooter.state()._is_ammo_loaded; ++pull) shooter.fire();
    EXPECT_EQ(shooter.shots(), 10);
    EXPECT_EQ(shooter.state().StockAmmo, 0);
}

TEST(Stock, IsSavedAndSentOnLeavingAndAnUnlimitedOneStaysSo) {
    Rig rig;
    rig.db().addHistory("", "45acp_unlimited", true, rig.db().dateText());
    Shooter shooter(rig, "m1911", {"m1911_grip01"});
    shooter.rack();
    shooter.fire();
    rig.tap("menu_return");
    rig.run(1s);

    EXPECT_EQ(rig.db().getStockAmmo("45acp"), unlimitedStock);
    EXPECT_THAT(rig.network.urls("/ammo/"),
                ElementsAre(testing::EndsWith("item_id=45acp&stock_ammo=9989999")));
    EXPECT_THAT(rig.network.urls("/custom/"),
                ElementsAre(testing::EndsWith("item_id=m1911_grip01&category=grip")));
}

// A stock that cannot be kept is told of over whatever comes next, which shows the count as it was.
TEST(Stock, ThatCannotBeSavedOnLeavingIsToldOfOverWhatFollows) {
    for (const auto& [language, words] : {std::pair{Language::en, "The rounds left could not be saved."},
                                          {Language::ja, "残弾数を保存できませんでした"}}) {
        for (const char* way : {"menu_return", "menu_shop", "srange", "menu_ammo"}) {
            SCOPED_TRACE(way);
            Rig rig({.language = language});
            rig.db().setAmmo("919parabellum", 30);
            Shooter shooter(rig, "g17");
            shooter.rack();
            shooter.fire();
            rig.refuseWrites("UPDATE ON ammo");
            rig.tap(way);
            rig.run(3s);
            EXPECT_NE(rig.game().page == Page::gunmain, std::string_view(way) != "menu_ammo");
            EXPECT_TRUE(rig.sees(words));
            rig.tap("btn_close");
            rig.run(500ms);
            EXPECT_FALSE(rig.sees(words));
            EXPECT_EQ(rig.db().getStockAmmo("919parabellum"), 30);
            EXPECT_THAT(rig.network.urls("/ammo/"), testing::IsEmpty());
        }
    }
}

TEST(Visit, LeftAtAnyMomentLeavesNothingBehindForTheNext) {
    Rig rig;
    for (const Millis moment : {0ms, 30ms, 400ms, 1500ms}) {
        Shooter shooter(rig, "m4a1");
        shooter.rack();
        rig.tap(shooter.spotOn("gl_trigger"));
        rig.tap(shooter.spotOn("magazine_ammo"));
        rig.tap(shooter.spotOn("trigger"));
        rig.run(moment);
        rig.open(Page::gunmain, {.gun_id = "derringer"});
        rig.run(moment);
    }
    Shooter shooter(rig, "g17");
    EXPECT_EQ(shooter.state()._selectorMode, SelectorMode::single);
    EXPECT_FALSE(shooter.state().StockAmmoGl);
    EXPECT_EQ(rig.db().getStockAmmo("55645nato"), items::getItem("55645nato")->InitBoxNum - 4);
    EXPECT_THAT(rig.heard(), testing::IsEmpty());
}

TEST(Rebuild, DrawsTheGunInTheStateThatItIsIn) {
    Rig rig;
    rig.db().addHistory("m1911", "m1911_hammer01", false, rig.db().dateText());
    Shooter shooter(rig, "m1911");
    shooter.rack();
    shooter.drag("safety", {0, -24});
    applyPart(rig, "m1911_hammer01");

    EXPECT_THAT(shooter.part("hammer").imagePath(), testing::EndsWith("m1911_hammer01.png"));
    EXPECT_EQ(shooter.part("hammer").rotation(), 70);
    EXPECT_EQ(shooter.part("safety").rotation(), 12);
    shooter.drag("safety", {0, 24});
    shooter.fire();
    EXPECT_EQ(shooter.shots(), 1);
}

TEST(Rebuild, LeavesARifleOpenOnSafeFoldedAndWithItsSpentShell) {
    Rig rig;
    rig.db().setAmmo("55645nato", 1);
    rig.db().addHistory("scarl", "scarl_grip01", false, rig.db().dateText());
    Shooter shooter(rig, "scarl");
    shooter.rack();
    for (const char* part : {"trigger", "safety", "safety", "frontsight_arm", "stock", "gl_trigger"}) {
        shooter.tap(part);
    }
    applyPart(rig, "scarl_grip01");

    EXPECT_THAT(shooter.part("grip").imagePath(), testing::EndsWith("scarl_grip01.png"));
    EXPECT_TRUE(rig.shown("slidestop_on"));
    EXPECT_EQ(shooter.part("slide").x(), 110);
    EXPECT_EQ(shooter.part("safety").rotation(), 0);
    EXPECT_EQ(shooter.part("frontsight_arm").rotation(), -90);
    EXPECT_EQ(shooter.part("stock").x(), 13);
    EXPECT_TRUE(rig.shown("gl_ammo_none"));
    shooter.tap("gl_trigger");
    EXPECT_EQ(rig.heard().back(), "locked");
}

TEST(Rebuild, InTheMoveModeSendsTheModulesHomeAndLeavesTheirTintOutOfTheGunsPicture) {
    Rig rig;
    rig.db().addHistory("scarl", "scarl_grip01", false, rig.db().dateText());
    Shooter shooter(rig, "scarl", {"scarl_module_upper_b01"});
    const Node sight = shooter.part("module_upper_b");
    rig.tap("move_off");
    rig.run(500ms);
    shooter.drag("module_upper_b", {-50, 0});
    const auto picture = rig.game().utils.savedThumbnail("scarl");
    std::filesystem::remove(picture);

    rig.tap("menu_customize");
    rig.run(500ms);
    rig.tap("scarl_grip01");
    rig.tap("custom_update");
    Color tintBefore;
    ASSERT_TRUE(rig.runUntil([&] {
        if (std::filesystem::exists(picture)) return true;
        tintBefore = sight.color();
        return false;
    }));
    EXPECT_EQ(tintBefore, colors::white);
    EXPECT_NE(sight.color(), colors::white);
    EXPECT_EQ(sight.x(), 0);
}

TEST(Decock, AShotDuringItEndsIt) {
    Rig rig;
    Shooter shooter(rig, "deserteagle");
    shooter.rack();
    const Vec2 trigger = shooter.spotOn("trigger");
    rig.tap(shooter.spotOn("hammer"));
    rig.tap(trigger);
    rig.run(100ms);
    // The gun is still kicking.
    rig.tap(shooter.spotOn("trigger"));
    rig.run(1s);
    EXPECT_EQ(shooter.shots(), 1);
    EXPECT_TRUE(shooter.state().readyToFire());
}

TEST(Light, SwitchesWithATapEvenWithoutAnItemAndADragNarrowsIt) {
    Rig rig;
    Shooter shooter(rig, "g17");
    rig.tap({245, 220});
    rig.drag({245, 220}, {245, 260});
    EXPECT_THAT(rig.heard(), ElementsAre("flashlight"));
    EXPECT_EQ(rig.shown("flashlight").scale().y, 0.5f);
    rig.tap({245, 220});
    rig.run(100ms);
    EXPECT_FALSE(rig.shown("flashlight"));
}

// The light on the M24's rail is drawn down to just above the empty trigger guard, and a shade lower at its
// lens; a click anywhere in the guard or along its top leaves it off, and one on the light switches it.
TEST(Light, TakesNoClickInTheTriggerGuardBelowItButOneOnItsBody) {
    Rig rig;
    rig.db().setAmmo("m24", 0);
    Shooter rifle(rig, "m24", {"m24_module_lower_b01"});
    std::vector<Vec2> guard{{262, 257}, {240, 257}, {236, 257}, {266, 257}, {280, 255}};
    for (int x = 236; x <= 266; x += 2) guard.push_back({float(x), 253});
    for (const Vec2 at : guard) {
        rig.tap(at);
        rig.run(100ms);
        ASSERT_FALSE(rifle.part("flashlight").showing()) << "at " << at.x << ", " << at.y;
    }
    EXPECT_THAT(rig.heard(), Not(Contains("flashlight")));

    for (const Vec2 body : {Vec2{300, 240}, {245, 232}}) {
        rig.tap(body);
        rig.run(100ms);
        EXPECT_THAT(rig.heard(), Contains("flashlight"));
        EXPECT_TRUE(rifle.part("flashlight").showing()) << "at " << body.x << ", " << body.y;
        rig.tap(body);
        rig.run(100ms);
    }
}

TEST(Launcher, FiresOnSafeReloadsAndSavesItsOwnStock) {
    for (const char* gun : {"m4a1", "m16a4", "hk416", "acr", "scarl"}) {
        SCOPED_TRACE(gun);
        Rig rig;
        rig.db().setAmmo("40gl", 2);
        Shooter shooter(rig, gun, {std::string(gun) + "_module_lower_a01"});
        const auto cycle = [&] {
            shooter.drag("gl_barrel", {-140, 0}, 20);
            rig.run(2s);
            shooter.drag("gl_barrel", {140, 0}, 20);
        };
        shooter.tap("safety");
        shooter.tap("safety");

        shooter.drag("gl_barrel", {-50, 0});
        EXPECT_NEAR(shooter.part("gl_barrel").x(), std::string_view(gun) == "m16a4" ? -40 : -50, 0.01);

        // The unfired grenade that is thrown out first costs nothing.
        cycle();
        shooter.tap("gl_trigger");
        shooter.tap("gl_trigger");
        EXPECT_EQ(rig.heard().back(), "locked");
        cycle();
        shooter.tap("gl_trigger");
        cycle();
        shooter.tap("gl_trigger");
        EXPECT_EQ(timesOf(rig, "gl_fire").size(), 2U);

        rig.restart();
        EXPECT_EQ(rig.db().getStockAmmo("40gl"), 0);
        EXPECT_THAT(rig.network.urls("40gl"), testing::IsEmpty());
    }
}

TEST(Rails, AMovedSightStaysWithinItsBoundsAndIsStoredOnlyWhenConfirmed) {
    Rig rig;
    const auto moveSight = [&](float by) {
        Shooter shooter(rig, "m4a1");
        rig.tap("move_off");
        rig.run(500ms);
        shooter.drag("module_upper_b", {by, 10});
    };
    fitItem(rig.db(), "m4a1_module_upper_b03");
    moveSight(-300);
    rig.app().handle(Touch{Phase::began, rig.shown("move_on").bounds().centre()});
    rig.restart();
    moveSight(60);
    rig.restart();

    const Shooter shooter(rig, "m4a1");
    EXPECT_EQ(shooter.part("module_upper_b").position(), Vec2(390 - 508, 0));
    EXPECT_EQ(shooter.part("module_upper_b").color(), colors::white);
}

TEST(Rails, APlaceThatCannotBeStoredIsToldOfAndTheNextVisitShowsTheOldOne) {
    for (const auto& [language, words] :
         {std::pair{Language::en, "The places of the rail parts could not be saved."},
          {Language::ja, "レールパーツの位置を保存できませんでした"}}) {
        Rig rig({.language = language});
        fitItem(rig.db(), "m4a1_module_upper_b03");
        Vec2 home;
        {
            Shooter shooter(rig, "m4a1");
            home = shooter.part("module_upper_b").position();
            rig.tap("move_off");
            rig.run(500ms);
            shooter.drag("module_upper_b", {-60, 10});
            ASSERT_NE(shooter.part("module_upper_b").position(), home);
            rig.refuseWrites("UPDATE ON custom");
            rig.tap("move_on");
            rig.run(500ms);
            EXPECT_EQ(std::ranges::count(rig.texts(), std::string(words)), 1);
        }
        rig.restart();
        const Shooter shooter(rig, "m4a1");
        EXPECT_EQ(shooter.part("module_upper_b").position(), home);
    }
}

// The pictures of the rounds behind the magazine's walls that are shown, each for two rounds.
std::string seenRounds(const Shooter& shooter) {
    std::string seen;
    for (int pair = 1; pair < 30; pair += 2) {
        const std::string name = fmt::format("mag_{}_{}", pair, pair + 1);
        if (shooter.part(name).visible()) seen += (seen.empty() ? "" : " ") + name;
    }
    return seen;
}

std::string roundsFor(int count) {
    const int pair = (count + 1) / 2 * 2;
    return count > 0 ? fmt::format("mag_{}_{}", pair - 1, pair) : "";
}

TEST(SeenRounds, TheWindowShowsEveryCountAndAFallingMagazineKeepsItsOwn) {
    Rig rig;
    rig.db().setAmmo("55645nato", 70);
    Shooter shooter(rig, "aug");
    for (int count = 30; count > 12; --count) {
        ASSERT_EQ(shooter.state()._magazine_ammo_num, count);
        EXPECT_EQ(seenRounds(shooter), roundsFor(count)) << count;
        shooter.rack();
    }

    // It falls with the twelve that it holds, and the next comes up showing its own.
    rig.tap(shooter.spotOn("magazinecatch"));
    rig.run(500ms);
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 0);
    EXPECT_EQ(seenRounds(shooter), roundsFor(12));
    rig.run(700ms);
    EXPECT_EQ(seenRounds(shooter), roundsFor(30));
    EXPECT_GT(shooter.part("magazine").y(), 100);

    // The gun has none of them until it is seated: a pull while it rises feeds nothing.
    shooter.drag("slide", {200, 0}, 8);
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 0);
    EXPECT_FALSE(shooter.state()._is_ammo_loaded);
    EXPECT_EQ(seenRounds(shooter), roundsFor(30));
    rig.run(1s);
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 30);
    shooter.rack();
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 29);
    EXPECT_EQ(seenRounds(shooter), roundsFor(29));

    // Spent down to the stock's last rounds, it shows none once it is empty.
    for (int shot = 0; shot < 40 && shooter.state()._magazine_ammo_num > 0; ++shot) shooter.rack();
    EXPECT_EQ(seenRounds(shooter), "");
}

// Shot by shot, a rifle whose handle rides with the bolt steps its window down with each round that it feeds.
TEST(SeenRounds, EachShotStepsTheWindowDown) {
    for (const char* gun : {"g36", "xm8"}) {
        Rig rig;
        Shooter shooter(rig, gun);
        EXPECT_EQ(seenRounds(shooter), roundsFor(30)) << gun;
        shooter.rack();
        shooter.tap("safety");
        for (int count = 29; count > 0; --count) {
            ASSERT_EQ(shooter.state()._magazine_ammo_num, count) << gun;
            EXPECT_EQ(seenRounds(shooter), roundsFor(count)) << gun << " " << count;
            shooter.fire();
        }
        EXPECT_EQ(seenRounds(shooter), "") << gun << ": the last round is in the chamber";
        shooter.fire();
        EXPECT_EQ(shooter.shots(), 30) << gun;
        EXPECT_FALSE(shooter.state()._is_slide_return) << gun << ": held open";
    }
}

// The handle swings out of the picture as it is drawn back, and lies flat again once it is let go.
TEST(FoldingHandle, NarrowsAsItIsPulledAndSpringsBack) {
    Rig rig;
    Shooter shooter(rig, "g36");
    const Node lever = shooter.part("slide_lever");
    const Vec2 from = shooter.spotOn("slide_lever");
    rig.pull(from, from + Vec2{12, 0}, 3);
    EXPECT_NEAR(lever.scale().x, 1 - 3 * 0.12f, 0.01f);
    for (int step = 1; step <= 10; ++step) {
        rig.move(from + Vec2{12.f + 9.f * static_cast<float>(step), 0});
        rig.run(20ms);
    }
    EXPECT_NEAR(lever.scale().x, 0.2f, 0.01f) << "never narrower";
    rig.release();
    rig.run(40ms);
    EXPECT_GT(lever.scale().x, 0.3f);
    EXPECT_LT(lever.scale().x, 1);
    rig.run(500ms);
    EXPECT_EQ(lever.scale().x, 1);
    EXPECT_TRUE(shooter.state().cocked());
}

// The stock swings round by the frames of one sheet and back by those of the other, and the shadow without
// the butt takes the place of the whole one. A tap during a swing is lost, fitting parts brings it back
// unfolded, and a fitted stock is fixed.
TEST(SequenceStock, FoldsByItsFramesAndBack) {
    Rig rig;
    rig.db().addHistory("g36", "g36_muzzle01", false, rig.db().dateText());
    Shooter shooter(rig, "g36");
    const auto shown = [&] {
        for (const char* sheet : {"stock_close", "stock_open"}) {
            const Node node = shooter.part(sheet);
            if (node.visible()) return fmt::format("{} {}", sheet, node.frame());
        }
        return std::string(shooter.part("stock").visible() ? "stock" : "");
    };
    const auto shadow = [&] {
        EXPECT_FLOAT_EQ(shooter.part("shadow").alpha() + shooter.part("shadow_folded").alpha(), 1);
        return shooter.part("shadow").alpha();
    };
    EXPECT_EQ(shown(), "stock_close 0");
    EXPECT_EQ(shadow(), 1);

    rig.tap(shooter.spotOn("stock_close"));
    rig.run(300ms);
    EXPECT_EQ(rig.heard(), std::vector<std::string>{"stock"});
    EXPECT_THAT(shooter.part("stock_close").frame(), testing::AllOf(testing::Gt(4), testing::Lt(11)));
    EXPECT_THAT(shadow(), testing::AllOf(testing::Gt(0.2), testing::Lt(0.8)));
    rig.tap(shooter.spotOn("stock_close"));
    rig.run(400ms);
    EXPECT_EQ(shown(), "stock_close 15") << "folded, and the tap on the way was lost";
    EXPECT_TRUE(rig.heard().empty());
    EXPECT_EQ(shadow(), 0);

    shooter.tap("stock_close");
    rig.run(300ms);
    EXPECT_EQ(shown(), "stock_open 15");
    EXPECT_EQ(shadow(), 1);

    shooter.tap("stock_open");
    for (const char* id : {"menu_customize", "g36_muzzle01", "custom_update"}) {
        rig.tap(id);
        rig.run(400ms);
    }
    rig.run(2800ms);
    EXPECT_EQ(shown(), "stock_close 0");
    EXPECT_EQ(shadow(), 1);

    rig.restart();
    fitItem(rig.db(), "g36_stock01");
    Shooter fixed(rig, "g36");
    EXPECT_FALSE(fixed.part("stock_close").visible());
    EXPECT_FALSE(fixed.part("stock_open").visible());
    EXPECT_THAT(fixed.part("stock").imagePath(), testing::EndsWith("/g36_stock01.png"));
    rig.tap(fixed.part("stock").bounds().centre());
    rig.run(700ms);
    EXPECT_TRUE(rig.heard().empty());
}

// A low carrying handle takes the rail, and the sights on it, lower, and lets them slide further back.
TEST(Rails, ALowHandleLowersTheTopRail) {
    Rig rig;
    fitItem(rig.db(), "g36_module_upper_b01");
    Shooter shooter(rig, "g36");
    const float high = shooter.part("module_upper_b").y();
    rig.tap("move_off");
    rig.run(500ms);
    shooter.drag("module_upper_b", {200, 0});
    EXPECT_EQ(shooter.part("module_upper_b").x(), 456 - 400);
    rig.tap("move_on");
    rig.run(1s);

    rig.restart();
    fitItem(rig.db(), "g36_frontsight04");
    Shooter lowered(rig, "g36");
    EXPECT_EQ(lowered.part("module_upper_b").y(), high + 27) << "whatever height was stored";
    rig.tap("move_off");
    rig.run(500ms);
    lowered.drag("module_upper_b", {200, 0});
    EXPECT_EQ(lowered.part("module_upper_b").x(), 490 - 400);
}

TEST(Rails, OnlyAFittedModuleMovesAndOnlyWhileMoveModeIsOn) {
    Rig rig;
    fitItem(rig.db(), "aug_reciever_upper01");
    fitItem(rig.db(), "aug_module_upper_b01");
    Shooter shooter(rig, "aug");
    EXPECT_FALSE(rig.game().stage.listenersAt(shooter.part("module_upper_c").bounds().centre()).front() ==
                 shooter.part("module_upper_c"));

    rig.tap("move_off");
    rig.run(500ms);
    shooter.drag("module_upper_b", {-40, 0});
    EXPECT_LT(shooter.part("module_upper_b").x(), -30);
    // The module stops at the end of the receiver's rail.
    shooter.drag("module_upper_b", {-200, 0});
    EXPECT_EQ(shooter.part("module_upper_b").x(), 359 - 508);

    rig.tap("move_on");
    rig.run(1s);
    shooter.drag("module_upper_b", {60, 0});
    EXPECT_EQ(shooter.part("module_upper_b").x(), 359 - 508);
}

TEST(SteppedParts, TheForegripFoldsForwardAndGivesWayToTheLauncher) {
    Rig rig;
    Shooter bare(rig, "aug");
    bare.tap("stock");
    EXPECT_EQ(bare.part("stock").rotation(), 90);
    bare.tap("stock");
    EXPECT_EQ(bare.part("stock").rotation(), 0);

    Shooter launcher(rig, "aug", {"aug_gl01"});
    EXPECT_FALSE(launcher.part("stock").visible());
}

// Some parts are heard as they are tapped, others as they come to rest.
TEST(SteppedParts, AreHeardAtTheTapOrAtRestAsEachGunHasIt) {
    struct Case {
        const char* gun;
        const char* part;
        const char* sound;
        bool atTap;
    };
    for (const Case& each :
         {Case{"aug", "stock", "stock", true}, Case{"m14", "reciever_lower_op", "clicking", true},
          Case{"f2000", "port", "stock", true}, Case{"p90", "stock", "clicking", true},
          Case{"mp5a4", "frontsight_arm", "clicking", false}, Case{"mp7", "foregrip_btn", "stock", false}}) {
        Rig rig;
        Shooter shooter(rig, each.gun);
        rig.heard();
        const std::vector<std::string> once{each.sound};
        rig.press(shooter.spotOn(each.part));
        rig.release();
        EXPECT_EQ(rig.heard(), each.atTap ? once : std::vector<std::string>()) << each.gun;
        rig.run(1s);
        EXPECT_EQ(rig.heard(), each.atTap ? std::vector<std::string>() : once) << each.gun;
    }
}

// The foregrip drops out of its seat before it turns, and goes back in only once it has turned back.
TEST(SteppedParts, TheBullpupsForegripFoldsInTwoSteps) {
    Rig rig;
    Shooter aug(rig, "aug");
    const Node grip = aug.part("stock");
    rig.tap(aug.spotOn("stock"));
    rig.run(64ms);
    EXPECT_EQ(grip.rotation(), 0);
    EXPECT_GT(grip.y(), 0);
    rig.run(400ms);
    EXPECT_EQ(grip.rotation(), 90);

    rig.tap(aug.spotOn("stock"));
    rig.run(240ms);
    EXPECT_GT(grip.rotation(), 0);
    rig.run(250ms);
    EXPECT_EQ(grip.rotation(), 0);
    EXPECT_EQ(grip.position(), Vec2());
}

// The top-magazine gun's stock starts two steps out, and a fixed one stands right in.
TEST(SteppedParts, AStockCanStartPartWayOut) {
    Rig rig;
    Shooter p90(rig, "p90");
    EXPECT_EQ(p90.part("stock").x(), 26);
    for (const float length : {39, 52, 65, 0, 13, 26}) {
        p90.tap("stock");
        EXPECT_EQ(p90.part("stock").x(), length);
    }
    Shooter fixed(rig, "p90", {"p90_stock03"});
    EXPECT_EQ(fixed.part("stock").x(), 0);
}

TEST(SteppedParts, TheStockGoesRoundUnlessItIsFixedAndASightFoldsOnceForTwoQuickTaps) {
    Rig rig;
    Shooter scar(rig, "scarl");
    for (const float length : {13, 26, 39, 52, 65, 0}) {
        scar.tap("stock");
        EXPECT_EQ(scar.part("stock").x(), length);
    }
    const Vec2 sight = scar.spotOn("frontsight_arm");
    rig.tap(sight);
    rig.tap(sight);
    rig.run(1s);
    EXPECT_EQ(scar.part("frontsight_arm").rotation(), -90);
    scar.tap("frontsight_arm");
    EXPECT_EQ(scar.part("frontsight_arm").rotation(), 0);

    Shooter m16(rig, "m16a4");
    m16.tap("stock");
    EXPECT_THAT(rig.heard(), Not(Contains("stock")));
}

TEST(SteppedParts, AButtonFoldsTheForegripOnceAPressAndTheStockAndSightsComeBackWhenPartsAreFitted) {
    Rig rig;
    rig.db().addHistory("mp7", "mp7_stock01", false, rig.db().dateText());
    Shooter mp7(rig, "mp7");
    const Vec2 button = mp7.spotOn("foregrip_btn");
    rig.press(button);
    for (int wiggle = 0; wiggle < 6; ++wiggle) {
        rig.run(100ms);
        rig.move(button + Vec2{static_cast<float>(wiggle % 2), 1});
    }
    rig.release();
    rig.run(500ms);
    EXPECT_EQ(mp7.part("foregrip").rotation(), -89);
    EXPECT_EQ(mp7.part("foregrip_btn").rotation(), -89);
    EXPECT_THAT(timesOf(rig, "stock"), testing::SizeIs(1));
    mp7.tap("foregrip_btn");
    EXPECT_EQ(mp7.part("foregrip").rotation(), 0);

    const Vec2 sight = mp7.spotOn("frontsight");
    rig.tap(sight);
    rig.run(100ms);
    rig.tap(sight);
    rig.run(500ms);
    EXPECT_EQ(mp7.part("frontsight").rotation(), 90);
    mp7.tap("rearsight");
    mp7.tap("stockpipe");
    EXPECT_EQ(mp7.part("stock").x(), 150);
    EXPECT_EQ(mp7.part("stockpipe").x(), 150);

    applyPart(rig, "mp7_stock01");
    for (const char* part : {"stock", "stockpipe", "frontsight", "rearsight"}) {
        EXPECT_EQ(mp7.part(part).position(), Vec2()) << part;
        EXPECT_EQ(mp7.part(part).rotation(), 0) << part;
    }
}

TEST(Help, AfterTheCatchHasChamberedIntoAnUncockedGunPointsAtTheHandle) {
    Rig rig;
    Shooter shooter(rig, "mp7");
    shooter.rack();
    shooter.tap("safety");
    while (shooter.state()._is_ammo_loaded) shooter.fire();
    shooter.fire();
    shooter.changeMagazine();
    shooter.tap("slidestop");
    rig.tap("menu_help_false");
    rig.run(2500ms);
    EXPECT_EQ(rig.shown("line_y").bounds().centre().x, 640);
    EXPECT_EQ(rig.shown("line_x").bounds().centre().y, 165);
}

// The rounds of the magazine on top are seen, packed against its feed end, with the follower behind the last.
TEST(TopMagazine, ShowsTheRoundsLeftAfterEachFeedAndKeepsThemWhileItIsOut) {
    constexpr float pitch = 4.8f;
    Rig rig;
    Shooter shooter(rig, "p90");
    const GunState& state = shooter.state();
    const int capacity = state._gun_info.DefaultMagazineNum;
    const auto seen = [&] {
        std::vector<Node> rounds;
        for (const Node& round : shooter.part("magazine").children().front().children()) {
            if (round.visible()) rounds.push_back(round);
        }
        return rounds;
    };
    const auto expectPicture = [&](int count) {
        const std::vector<Node> rounds = seen();
        ASSERT_EQ(std::ssize(rounds), count);
        const float lead = static_cast<float>(capacity - count) * pitch;
        EXPECT_FLOAT_EQ(shooter.part("magazine_pusher").x(), lead);
        if (count == 0) return;
        EXPECT_FLOAT_EQ(rounds.front().x(), lead);
        EXPECT_FLOAT_EQ(rounds.back().x(), static_cast<float>(capacity - 1) * pitch);
        EXPECT_EQ(rounds.back().y(), count % 2 == 0 ? -8 : 0) << "the round at the feed end, of " << count;
    };

    expectPicture(capacity);
    shooter.rack();
    shooter.tap("safety_f");
    for (int shot = 0; shot < 12; ++shot) {
        expectPicture(state._magazine_ammo_num);
        shooter.fire();
    }
    const int left = state._magazine_ammo_num;
    EXPECT_EQ(left, capacity - 13);

    // Out of the gun it still holds its rounds, though the gun counts none, and it comes back full.
    shooter.tap("magazinecatch");
    EXPECT_EQ(state._magazine_ammo_num, 0);
    EXPECT_EQ(std::ssize(seen()), left);
    rig.run(2200ms);
    EXPECT_EQ(state._magazine_ammo_num, capacity);
    expectPicture(capacity);

    while (state._is_slide_return) shooter.fire();
    expectPicture(0);
}

}  // namespace
}  // namespace kestan2
