#include <fmt/core.h>

#include "catalogue/guns.h"
#include "engine/text.h"
#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "mechanics/gun_scene.h"
#include "support/shooter.h"

// What is each gun's own, as scripts of gestures.
namespace kestan2 {
namespace {

struct Script {
    const char* name;
    const char* gun;
    // Steps, parted by ", ".
    const char* gestures;
    // What `describe` says afterwards.
    const char* outcome;
    // The sounds of the last step, those of falling brass apart. Not checked when null.
    const char* lastHeard = nullptr;
    // A part that the player has bought, to fit with "fit".
    const char* owned = nullptr;
    // Rounds owned at the start, where not the usual.
    int stock = 0;
};

void play(Rig& rig, Shooter& shooter, const std::string& step) {
    const auto words = split(step, " ");
    const std::string& verb = words[0];
    if (verb == "rack") return shooter.rack();
    if (verb == "flick") return shooter.drag("slide", shooter.rearward(200), 2);
    if (verb == "fire") return shooter.fire();
    // A fore-end that no spring returns: all the way back, and home again.
    if (verb == "home") return shooter.drag("slide", shooter.rearward(-200), 50);
    if (verb == "pump") {
        shooter.rack();
        return play(rig, shooter, "home");
    }
    if (verb == "reload") return shooter.changeMagazine();
    if (verb == "wait") return rig.run(Millis(std::stoi(words.at(1))));
    if (verb == "tap") return shooter.tap(words.at(1));
    // A tap at a point of the screen, wherever the parts lie.
    if (verb == "touch") {
        rig.tap({std::stof(words.at(1)), std::stof(words.at(2))});
        return rig.run(450ms);
    }
    if (verb == "hold") return shooter.hold(words.at(1), Millis(std::stoi(words.at(2))));
    // A tap on one control and, at the next frame, a hold of another: before the first has finished moving.
    if (verb == "hurry") {
        rig.tap(shooter.spotOn(words.at(1)));
        return shooter.hold(words.at(2), Millis(std::stoi(words.at(3))));
    }
    if (verb == "up") return shooter.drag(words.at(1), {0, -24});
    if (verb == "down") return shooter.drag(words.at(1), {0, 24});
    if (verb == "left") return shooter.drag(words.at(1), {-24, 0});
    if (verb == "pull") {
        return shooter.drag("slide", shooter.rearward(std::stof(words.at(1))), std::stoi(words.at(2)));
    }
    if (verb == "lock") {
        // A pull that drifts up pushes the handle into its notch as it arrives at the rear.
        const float along = words.size() > 1 ? std::stof(words.at(1)) : 100;
        shooter.drag("slide", shooter.rearward(along) + Vec2{0, -40});
        return rig.run(300ms);
    }
    if (verb == "wiggle") {
        // Up and down at the end of the travel, so many units off the height where the finger came down.
        const Vec2 at = shooter.spotOn("slide");
        const Vec2 back = shooter.rearward(100);
        rig.pull(at, at + back);
        for (std::size_t word = 1; word < words.size(); ++word) {
            rig.move(at + back + Vec2{0, std::stof(words[word])});
        }
        rig.release();
        return rig.run(600ms);
    }
    if (verb == "lockandfree") {
        const Vec2 at = shooter.spotOn("slide");
        const Vec2 back = shooter.rearward(100);
        rig.pull(at, at + back + Vec2{0, -40});
        rig.run(300ms);
        for (int step = 1; step <= 5; ++step) rig.move(at + back + Vec2{0, -40 + 12.f * step});
        rig.release();
        return rig.run(600ms);
    }
    if (verb == "fit") {
        // Through the parts window, which builds the gun's images anew.
        rig.tap("menu_customize");
        rig.run(500ms);
        rig.tap(words.at(1));
        rig.tap("custom_update");
        return rig.run(3500ms);
    }
    // A bolt worked by hand: its lifted handle drawn back or pushed home, a whole cycle, or a loading.
    const auto boltBy = [&](float distance) {
        const float along = words.size() > 1 ? std::stof(words.at(1)) : 80;
        const int steps = words.size() > 2 ? std::stoi(words.at(2)) : 20;
        shooter.drag("slide_lever_7", shooter.rearward(distance * along), steps);
    };
    if (verb == "draw") return boltBy(1);
    if (verb == "push") return boltBy(-1);
    if (verb == "bolt") {
        for (const char* step : {"up slide_lever", "draw", "push", "down slide_lever_7"}) {
            play(rig, shooter, step);
        }
        return;
    }
    // Up and back in one stroke, as a hand lifts the handle on its way to drawing the bolt.
    if (verb == "diagonal") return shooter.drag("slide_lever", shooter.rearward(120) + Vec2{0, -24}, 20);
    // Part of the way up, an event a frame.
    if (verb == "raise") return shooter.drag("slide_lever", {0, -24}, std::stoi(words.at(1)));
    if (verb == "guide") {
        if (rig.shown("menu_help_false")) rig.tap("menu_help_false");
        return shooter.followGuide();
    }
    if (verb == "load") {
        shooter.tap("magazinecatch");
        return rig.run(5s);
    }
    if (verb == "lose") {
        // The window loses its focus while the finger is down on the part.
        rig.press(shooter.spotOn(words.at(1)));
        rig.run(Millis(std::stoi(words.at(2))));
        rig.send(SystemEvent::focusLost);
        return rig.run(600ms);
    }
    ASSERT_EQ(verb, "empty");
    for (int pull = 0; pull < 40 && shooter.state()._is_ammo_loaded; ++pull) shooter.hold("trigger", 2s);
}

// Such as "2 shots, 1+4, cocked, safe, open": rounds in the chamber and in the magazine, then what is not at
// rest. A bolt that is seen apart from the handle is "back" when it is not home.
std::string describe(const Shooter& shooter, Vec2 boltHome) {
    const GunState& state = shooter.state();
    std::string words =
        fmt::format("{} shots, {:d}+{}", shooter.shots(), state._is_ammo_loaded, state._magazine_ammo_num);
    if (state._cockMode != CockMode::down) words += state.cocked() ? ", cocked" : ", half";
    if (state.locked()) words += ", safe";
    if (state._selectorMode == SelectorMode::full) words += ", auto";
    if (state._selectorMode == SelectorMode::burst) words += ", burst";
    if (!state._is_slide_return) words += ", open";
    if (const Node bolt = shooter.part("bolt"); bolt && bolt.position() != boltHome) words += ", bolt back";
    return words;
}

// clang-format off
const Script scripts[] = {
    {"RackingCocksAndChambers", "g17", "rack", "0 shots, 1+16, cocked", "slide_pull1 slide_pull2 slide_push1"},
    {"AFlickChambersWithoutCocking", "g17", "flick, fire", "0 shots, 1+16", "locked"},
    {"AShortStrokeFeedsNothing", "g17", "pull 40 20", "0 shots, 0+17, cocked", "slide_pull1 slide_push2"},
    {"AnEmptyChamberOnlyClicks", "g17", "pull 40 20, fire", "0 shots, 0+17", "hammer_atack"},
    {"RackingAgainThrowsTheRoundOut", "g26", "rack, rack", "0 shots, 1+8, cocked", "slide_pull1 slide_pull2 extract slide_push1"},
    {"TheLastRoundHoldsTheSlideOpen", "g26", "rack, empty, fire", "10 shots, 0+0, cocked, open", "locked"},
    {"APullFreesTheSlide", "g26", "rack, empty, reload, pull 20 4", "10 shots, 1+9, cocked"},
    {"NothingHoldsTheSlideWithTheMagazineOut", "g17", "rack, tap magazinecatch, fire", "1 shots, 0+0, cocked"},

    {"TheSafetyBlocksTheTriggerButNotTheSlide", "57", "up safety, rack, fire", "0 shots, 1+19, cocked, safe", "locked"},
    {"AnUncockedTriggerIsSlack", "57", "fire", "0 shots, 0+20", ""},
    {"APullDoesNotFreeTheSlide", "57", "rack, empty, reload, pull 20 4", "20 shots, 0+20, cocked, open"},

    {"SingleFireNeedsAPullForEachShot", "g18c", "rack, hold trigger 600", "1 shots, 1+15, cocked"},
    {"AutomaticFireStopsOnRelease", "g18c", "rack, down selector, hold trigger 128", "3 shots, 1+13, cocked, auto", "fire fire fire"},
    {"AutomaticFireStopsOnTheLastRound", "g18c", "rack, down selector, hold trigger 2000, up selector", "17 shots, 0+0, cocked, auto, open"},

    {"HalfCockRefusesTheTriggerAndTheSafety", "m1911", "tap hammer, up safety, fire", "0 shots, 0+7, half", "locked"},
    {"AHastyStrokeLeavesHalfCock", "m1911", "pull 300 3", "0 shots, 1+6, half"},
    {"TheThumbFinishesTheCocking", "hipower", "pull 300 3, tap hammer, fire", "1 shots, 1+11, cocked"},
    {"LoweringTheHammerNeverFires", "m1911", "rack, tap hammer", "0 shots, 1+6", "hammer_cock"},
    {"CockedAndLockedBlocksEverything", "m1911", "rack, up safety, fire, tap hammer, rack", "0 shots, 1+6, cocked, safe", "slide_push2"},
    {"ATapFreesTheSlideOverANewMagazine", "m1911", "rack, empty, tap slide, reload, tap slide", "7 shots, 1+6, cocked"},

    {"OnSafeTheTriggerIsSlackAndTheSlideFree", "deserteagle", "down safety, rack, fire", "0 shots, 1+6, cocked, safe", ""},

    {"TheBarrelsFireInTurn", "derringer", "left hammer, fire, left hammer, fire, left hammer, fire", "2 shots, 0+0", "hammer_atack"},
    {"LoweringAndCockingSkipsABarrel", "derringer", "left hammer, fire, left hammer, tap hammer, left hammer, fire", "1 shots, 1+1", "hammer_atack"},
    {"TheTriggerWaitsForTheReloadEvenWithTheLatchHome", "derringer", "left hammer, down magazinecatch, wait 1000, down magazinecatch, fire, wait 4000, fire", "1 shots, 1+1"},
    {"TheOpenLatchBlocksTheTrigger", "derringer", "down magazinecatch, wait 5500, left hammer, fire", "0 shots, 1+2, cocked", "locked"},

    {"ItFiresOnlyWithTheCylinderShut", "m500", "left magazinecatch, fire", "0 shots, 0+5, open", "locked"},
    {"FiveShotsThenAClick", "m500", "fire, fire, fire, fire, fire, fire", "5 shots, 0+0", "hammer_atack"},
    {"TheThumbCocksItForALightPull", "m500", "hold hammer 300, hold trigger 48", "1 shots, 1+4"},
    {"ACockedHammerHoldsTheCylinderShut", "m500", "hold hammer 300, left magazinecatch", "0 shots, 1+5, cocked", "locked"},
    {"FiredCasesAreNotRounds", "m500", "fire, fire, left magazinecatch", "2 shots, 0+3, open"},
    {"TheRodThrowsEverythingOut", "m500", "fire, fire, left magazinecatch, tap ejector, wait 600", "2 shots, 0+0, open"},
    {"ItIsLoadedAndSwungHome", "m500", "fire, fire, left magazinecatch, tap ejector, wait 600, tap cylinder, up cylinder, fire", "3 shots, 1+4"},

    {"AQuickTapFiresNothing", "px4", "rack, down safety, up safety, hold trigger 100", "0 shots, 1+16, half", "clicking"},
    {"ALongPullFiresDoubleAction", "px4", "rack, down safety, up safety, hold trigger 200", "1 shots, 1+15, cocked"},
    {"AShortPullFiresSingleAction", "px4", "rack, hold trigger 48", "1 shots, 1+15, cocked"},
    {"DecockingNeverFires", "m9", "rack, down safety", "0 shots, 1+14, safe", "hammer_atack"},
    {"ASlideClosingOnSafeDropsTheHammer", "px4", "down safety, rack, fire", "0 shots, 1+16, safe", ""},
    {"ADecockWithNothingToDropLapses", "px4", "down safety, up safety, hold hammer 300", "0 shots, 0+17, cocked", ""},
    {"TheTriggerSnapsForwardOffSafe", "ppk", "rack, down safety, up safety", "0 shots, 1+6", "hammer_atack"},
    {"ItStaysCockedOnSafe", "usp", "up safety, rack, fire", "0 shots, 1+11, cocked, safe"},
    {"ALongDragUnlocksAndThenDecocks", "usp", "rack, up safety, down safety", "0 shots, 1+11", "hammer_atack"},
    {"TheDecockerDropsTheHammerWithoutAShot", "p226", "rack, down decocklever", "0 shots, 1+14", "hammer_atack"},
    {"AfterTheDecockerTheLongPullFires", "p226", "rack, down decocklever, hold trigger 200", "1 shots, 1+13, cocked"},
    {"TheDecockerIsNoSafety", "p226", "rack, up decocklever, fire", "1 shots, 1+13, cocked"},
    {"ABurstIsThreeShots", "m93r", "rack, down selector, hold trigger 48, hold trigger 900", "6 shots, 1+13, cocked, burst"},
    {"TheSafetyBlocksABurst", "m93r", "rack, down selector, up safety, fire", "0 shots, 1+19, cocked, safe, burst"},

    {"TheLeverWalksToSingle", "m4a1", "rack, tap safety, hold trigger 600", "1 shots, 1+28, cocked"},
    {"TheLeverWalksToSafe", "m16a4", "rack, tap safety, tap safety, fire", "0 shots, 1+29, cocked, safe", ""},
    {"TheLeverWalksBack", "acr", "tap safety, tap safety, tap safety, tap safety", "0 shots, 0+30, auto"},
    {"AShortPullChambersWithoutCocking", "hk416", "pull 30 10, fire", "0 shots, 1+29, auto", ""},
    {"TheCatchChambersFromTheNewMagazine", "m4a1", "rack, empty, reload, tap slidestop_on", "30 shots, 1+29, cocked, auto"},
    {"TheCatchOverAnEmptyMagazineLeadsToADryFire", "scarl", "rack, empty, tap slidestop_on, fire", "30 shots, 0+0, auto", "hammer_atack"},
    {"APullDoesNotFreeTheBolt", "acr", "rack, empty, reload, rack", "30 shots, 0+30, cocked, auto, open"},
    {"APullFreesTheBolt", "scarl", "rack, empty, reload, rack", "30 shots, 1+29, cocked, auto"},

    {"TheForegripFoldsWithAThump", "mp7", "tap foregrip_btn", "0 shots, 0+40, auto", "stock"},
    {"TheStockSlidesOutOnItsRods", "mp7", "tap stockpipe, tap stock", "0 shots, 0+40, auto", "stock"},
    {"TheSightsFlipWithALatchClick", "mp7", "tap frontsight, tap rearsight", "0 shots, 0+40, auto", "locked"},
    {"TheTriggerUncocksAnOpenBoltInSilence", "mp7", "rack, tap safety, empty, fire", "40 shots, 0+0, open", ""},
    {"TheCatchThenChambersWithoutCocking", "mp7", "rack, tap safety, empty, fire, reload, tap slidestop, fire", "40 shots, 1+39", ""},
    {"AFullPullThrowsThatRoundOut", "mp7", "rack, tap safety, empty, fire, reload, tap slidestop, rack", "40 shots, 1+38, cocked", "slide_pull1 slide_pull2 extract slide_push1"},
    {"TheBoltStaysBackWhileTheHandleGoesHome", "tar21", "rack", "0 shots, 1+29, cocked, auto, bolt back", "slide_pull1 slide_pull2 slide_push1"},
    {"TheBoltRunsHomeToFireAndIsThrownBack", "tar21", "rack, tap safety, fire", "1 shots, 1+28, cocked, bolt back"},
    {"AShortPullTakesTheBoltBackAndHome", "tar21", "pull 85 10, fire", "0 shots, 1+29, auto", ""},
    {"ADryFireLeavesTheBoltHome", "tar21", "rack, empty, tap slidestop_on, fire", "30 shots, 0+0, auto", "hammer_atack"},
    {"LosingTheFocusStopsAutomaticFire", "tar21", "rack, lose trigger 128, wait 1000", "3 shots, 1+26, cocked, auto, bolt back"},

    {"AShortPullLeavesHalfCockAndADeadTrigger", "m82", "pull 200 4, fire", "0 shots, 1+9, half", "locked"},
    {"TheLeverWalksToFullAndBack", "m82", "tap safety, tap safety, tap safety, tap safety", "0 shots, 0+10"},
    {"TheLeverWalksToSafe", "m82", "tap safety, rack, tap safety, fire", "0 shots, 1+9, cocked, safe", "locked"},
    {"OneShotEachPullAtSingle", "m82", "rack, hold trigger 600, fire", "2 shots, 1+7, cocked"},
    {"AutomaticFireRunsTheMagazineDry", "m82", "rack, tap safety, hold trigger 1500", "10 shots, 0+0, cocked, auto, open"},
    {"OnSafeTheBoltGoesBackOnlyPartWay", "m82", "tap safety, tap safety, rack", "0 shots, 0+10, safe", "slide_pull1 slide_push1"},
    {"ASlowPullDropsTheRoundAtTheFeet", "m82", "rack, pull 120 80", "0 shots, 1+8, cocked", "slide_pull1 slide_pull2 extract2 slide_push1"},
    {"TheLeverHasNoAutomatic", "svd", "tap safety, tap safety, rack, hold trigger 600, fire", "2 shots, 1+7, cocked"},
    {"TheMagazineRocksOutAndIn", "svd", "rack, fire, tap magazine_ammo, wait 2500", "1 shots, 1+10, cocked", "mag_true"},
    {"ThePushButtonBlocksTheTrigger", "aug", "rack, tap safety, hold trigger 300", "0 shots, 1+29, cocked, safe", ""},
    {"ThePushButtonHasNoSingleShot", "aug", "rack, tap safety, tap safety, hold trigger 100", "4 shots, 1+25, cocked, auto"},
    {"LosingTheFocusStopsItsQuickerFire", "aug", "rack, lose trigger 128, wait 1000", "5 shots, 1+24, cocked, auto"},

    {"ItIsTakenUpOnSafeAndTheHandleStopsShort", "ak47", "rack, fire", "0 shots, 0+30, safe", ""},
    {"TheLeverWalksDownToFullFirst", "ak47", "tap safety, rack, hold trigger 128", "3 shots, 1+26, cocked, auto"},
    {"TheFarEndIsSingle", "ak47", "tap safety, tap safety, rack, hold trigger 600, fire", "2 shots, 1+27, cocked"},
    {"FromSingleItWalksBackThroughFull", "ak47", "tap safety, tap safety, tap safety, rack, hold trigger 128", "3 shots, 1+26, cocked, auto"},
    {"AndThenBackToSafe", "ak47", "tap safety, rack, tap safety, tap safety, tap safety, fire", "0 shots, 1+29, cocked, safe", ""},
    {"ItFiresWithItsButtFolded", "ak102", "tap stock_close, tap safety, rack, hold trigger 128", "3 shots, 1+26, cocked, auto"},

    {"TheSafetyDoesNotHoldTheHandle", "89", "rack, fire", "0 shots, 1+29, cocked, safe", ""},
    {"FromSafeTheSelectorGoesToFull", "89", "tap safety, rack, hold trigger 200", "3 shots, 1+26, cocked, auto"},
    {"ThenToABurstThatRunsOnWhenLetGo", "89", "tap safety, tap safety, rack, fire", "3 shots, 1+26, cocked, burst"},
    {"AHeldBurstStopsAtThree", "89", "tap safety, tap safety, rack, hold trigger 1000, fire", "6 shots, 1+23, cocked, burst"},
    {"TheFarEndIsSingle", "89", "tap safety, tap safety, tap safety, rack, hold trigger 600, fire", "2 shots, 1+27, cocked"},
    {"FromSingleItWalksBackThroughBurst", "89", "tap safety, tap safety, tap safety, tap safety, rack, fire", "3 shots, 1+26, cocked, burst"},

    {"TheSafetyLeverBlocksTheTriggerAndKeepsTheMode", "m14", "rack, tap lock, hold trigger 300", "0 shots, 1+19, cocked, safe, auto", ""},
    {"TheSafetyLeverLocksAsItStartsToTurn", "m14", "rack, hurry lock trigger 300", "0 shots, 1+19, cocked, safe, auto", "clicking"},
    {"TheSelectorTurnsToSingleUnderTheSafety", "m14", "rack, tap lock, tap safety, tap lock, hold trigger 600", "1 shots, 1+18, cocked"},
    {"OnSafeTheHandleGoesBackOnlyPartWay", "m14", "tap lock, rack", "0 shots, 0+20, safe, auto", "slide_pull1 slide_push1"},
    {"APullShortOfTheEndChambersWithoutCocking", "m14", "pull 69 10, fire", "0 shots, 1+19, auto", ""},
    {"TheHandleStaysBackAfterTheLastRound", "m14", "rack, hold trigger 2000, fire", "20 shots, 0+0, cocked, auto, open, bolt back", ""},
    {"TheGuideTakesOffTheSafetyThatHoldsTheHandleBack", "m14", "rack, hold trigger 2000, reload, tap safety, tap lock, guide, guide, wait 500", "20 shots, 1+19, cocked"},
    {"TheHandleLocksBackOverAnEmptyChamber", "mp5a4", "rack, lock", "0 shots, 0+29, cocked, auto", "slide_pull1 slide_pull2 extract slide_pull1"},
    {"APullDownFreesTheLockedHandle", "mp5a4", "rack, lock, down slide_open", "0 shots, 1+28, cocked, auto", "slide_pull1 slide_pull1 slide_push1"},
    {"TheSlideStopFreesTheLockedHandle", "mp5a4", "rack, lock, tap slidestop", "0 shots, 1+28, cocked, auto", "slide_pull1 slide_push1"},
    {"LockedAndFreedInOneTouchItGoesHomeOnce", "mp5a4", "rack, lockandfree", "0 shots, 1+28, cocked, auto", "slide_pull1 slide_pull2 extract slide_pull1 slide_pull1 slide_pull1 slide_push1"},
    {"FittingPartsLeavesTheHandleLocked", "mp5a4", "rack, lock, fit mp5a4_handguard01, down slide_open", "0 shots, 1+28, cocked, auto", "slide_pull1 slide_pull1 slide_push1", "mp5a4_handguard01"},
    {"AtTheRearTheFreeHandleClicksAsTheFingerGoesDown", "mp5a4", "wiggle 10 20 0 10", "0 shots, 1+29, cocked, auto", "slide_pull1 slide_pull2 slide_pull1 slide_push1"},
    {"ALockedHandleOnlyLetsTheHammerDown", "mp5a4", "rack, tap safety, lock, fire", "0 shots, 0+29", "hammer_atack"},
    {"ItsReleaseCocksAndFeedsFromANewMagazine", "mp5a4", "rack, tap safety, lock, fire, reload, down slide_open, fire", "1 shots, 1+28, cocked"},

    {"ABoltActionFiresOncePerCycle", "m24", "bolt, hold trigger 600, fire", "1 shots, 0+4", "locked"},
    {"EvenAtFullItFiresOncePerCycle", "m24", "tap safety, bolt, hold trigger 600", "1 shots, 0+4, auto"},
    {"TheFiredCaseStaysUntilTheBoltIsDrawn", "m24", "bolt, fire, up slide_lever, draw", "1 shots, 0+4, cocked, open", "slide_pull1 slide_pull2"},
    {"DrawingTheBoltThrowsTheLiveRoundOut", "m24", "bolt, up slide_lever, draw", "0 shots, 0+4, cocked, open", "slide_pull1 slide_pull2 extract"},
    {"AShortDrawLeavesHalfCock", "m24", "up slide_lever, draw 12 3, push, down slide_lever_7, fire", "0 shots, 0+5, half", "locked"},
    {"TheSafetyBlocksTheBoltGun", "m24", "tap safety, tap safety, bolt, fire", "0 shots, 1+4, cocked, safe", "locked"},
    {"TheEmptyMagazineIsLoadedRoundByRound", "m24", "bolt, fire, bolt, fire, bolt, fire, bolt, fire, bolt, fire, bolt, load", "5 shots, 0+5, cocked, open", "slide_pull1 slide_pull2 lever insert_ammo insert_ammo insert_ammo insert_ammo insert_ammo"},
    {"TheGuideLiftsAHalfLiftedHandleBeforeTheDraw", "m24", "raise 2, guide, guide, guide, guide, guide", "1 shots, 0+4"},
    {"ADiagonalDragLiftsTheHandleBeforeTheBoltMoves", "m24", "diagonal, push, down slide_lever_7, fire", "1 shots, 0+4"},
    {"TheNextPushFeedsTheFirstLoadedRound", "m24", "bolt, fire, bolt, fire, bolt, fire, bolt, fire, bolt, fire, bolt, load, push, down slide_lever_7, fire", "6 shots, 0+4"},
    {"ABoltActionFiresOncePerCycle", "l96a1", "bolt, hold trigger 600, fire", "1 shots, 0+9", "locked"},
    {"TheFiredCaseStaysUntilTheBoltIsDrawn", "l96a1", "bolt, fire, up slide_lever, draw", "1 shots, 0+9, cocked, open", "slide_pull1 slide_pull2"},
    {"TheSafetyBlocksTheBoltGun", "l96a1", "tap safety, tap safety, bolt, fire", "0 shots, 1+9, cocked, safe", "locked"},
    {"ADiagonalDragLiftsTheHandleBeforeTheBoltMoves", "l96a1", "diagonal, push, down slide_lever_7, fire", "1 shots, 0+9"},
    {"TheMagazineIsChangedWholeFromTheStock", "l96a1", "bolt, fire, tap magazine_ammo, wait 2500", "1 shots, 0+10", "mag_true"},
    {"TheBeltOutlastsItsLinksAndSpendsNoStock", "m2hb", "rack, hold trigger 5000", "42 shots, 1+30, cocked, auto"},
    {"TheSafetyBlocksTheHeavyGun", "m2hb", "rack, tap safety, hold trigger 600", "0 shots, 1+30, cocked, safe", ""},
    {"ThePushButtonBlocksTheTrigger", "wa2000", "rack, tap safety, hold trigger 300", "0 shots, 1+5, cocked, safe", "locked"},
    {"ThePushButtonLocksAsItStartsToMove", "wa2000", "rack, hurry safety trigger 300", "0 shots, 1+5, cocked, safe", "clicking locked"},
    {"OneShotEachPull", "wa2000", "rack, hold trigger 600, fire", "2 shots, 1+3, cocked"},
    {"LosingTheFocusReleasesTheTrigger", "wa2000", "rack, lose trigger 128, fire", "2 shots, 1+3, cocked"},
    {"TheBoltAloneStaysBackAfterTheLastRound", "wa2000", "rack, empty, tap magazine, wait 2000, fire", "6 shots, 0+6, cocked, open, bolt back", "locked"},
    {"ATapOnTheDrawnCatchReleasesTheMagazine", "wa2000", "touch 163 275", "0 shots, 0+0", "mag_false"},
    {"ATapOnTheCatchChambersFromTheNewMagazine", "wa2000", "rack, empty, tap magazine, wait 2000, tap slidestop_on, fire", "7 shots, 1+4, cocked"},
    {"TheGuardSelectorWalksEndToEndByItsImages", "p90", "tap safety_f, tap safety_1, tap safety_s, tap safety_1", "0 shots, 0+50, auto", "clicking"},
    {"TheGuardSelectorAtSafeBlocksTheTrigger", "p90", "rack, tap safety_f, tap safety_1, fire", "0 shots, 1+49, cocked, safe", ""},
    {"TheGuardSelectorGivesSingleShots", "p90", "rack, tap safety_f, hold trigger 600", "1 shots, 1+48, cocked"},
    {"APullPastTheEjectorButShortOfTheEndDoesNotCock", "g36", "pull 65 10, fire", "0 shots, 1+29, auto", ""},
    {"EveryShotThrowsTheHandleBackUntilItStaysThere", "g36", "rack, hold trigger 2000, fire", "30 shots, 0+0, cocked, auto, open", ""},
    {"AtTheRearTheHandleClicksDownAndUpInTurn", "g36", "wiggle 10 20 -30 -40 10", "0 shots, 1+29, cocked, auto", "slide_pull1 slide_pull2 slide_pull1 slide_pull1 slide_pull1 slide_push1"},
    {"TheStockFoldsAndUnfolds", "g36", "tap stock_close, wait 200, tap stock_close", "0 shots, 0+30, auto", "stock"},
    {"TheFlagLockHoldsTheHandleBackSilently", "g3a3", "rack, lock", "0 shots, 0+19, cocked, auto", "slide_pull1 slide_pull2 extract"},
    {"APullDownFreesTheFlagLock", "g3a3", "rack, lock, down slide", "0 shots, 1+18, cocked, auto", "slide_pull1 slide_push1"},
    {"TheSlideStopFreesTheFlagLock", "g3a3", "rack, tap safety, lock, tap slidestop, fire", "1 shots, 1+17, cocked"},
    {"TheGuardSelectorStepsThroughSingleToSafeAndBack", "f2000", "tap safety_f, tap safety_1, rack, fire, tap safety_s, tap safety_1", "0 shots, 1+29, cocked, auto", "clicking"},
    {"TheRaisedHandleStaysBackPulledOut", "f2000", "rack, lock 130", "0 shots, 0+29, cocked, auto", "slide_pull1 slide_pull2 extract"},
    {"PushedDownTheRaisedHandleFeeds", "f2000", "rack, lock 130, down slide_pull", "0 shots, 1+28, cocked, auto", "slide_pull1 slide_push1"},
    {"TheSlideStopLetsTheRaisedHandleGo", "f2000", "rack, tap safety_f, lock 130, tap slidestop, fire", "1 shots, 1+27, cocked"},
    {"FittingPartsLeavesTheRaisedHandleBack", "f2000", "rack, lock 130, fit f2000_module_lower_b01, down slide_pull", "0 shots, 1+28, cocked, auto", "slide_pull1 slide_push1", "f2000_module_lower_b01"},
    {"TheHandleLocksBackInItsNotch", "ump", "rack, lock, fire", "0 shots, 0+24, auto", "hammer_atack"},
    {"APullDownFreesTheHandleFromItsNotch", "ump", "rack, lock, down slide_open", "0 shots, 1+23, cocked, auto", "slide_pull1 slide_pull1 slide_push1"},
    {"AtTheRearItClicksDownThenLocks", "ump", "wiggle 10 -30 10", "0 shots, 0+25, cocked, auto", "slide_pull1 slide_pull2 slide_pull1 slide_pull1"},
    {"TheSlideStopFreesItToo", "ump", "rack, lock, tap slidestop", "0 shots, 1+23, cocked, auto", "slide_pull1 slide_push1"},
    {"FittingPartsLeavesItInItsNotch", "ump", "rack, lock, fit ump_module_upper_b01, down slide_open", "0 shots, 1+23, cocked, auto", "slide_pull1 slide_pull1 slide_push1", "ump_module_upper_b01"},
    {"ATapOnTheEmptyWindowReleasesTheMagazine", "ump", "rack, empty, touch 355 320", "2 shots, 0+0, cocked, auto, open", "mag_false", nullptr, 2},
    {"ATapOnTheEmptyWindowReleasesItsMagazine", "xm8", "rack, empty, touch 385 330", "2 shots, 0+0, cocked, auto, open", "mag_false", nullptr, 2},
    {"TheFoldedHandleDoesNotLockBack", "xm8", "rack, lock", "0 shots, 1+28, cocked, auto", "slide_pull1 slide_pull2 extract slide_pull1 slide_push1"},
    {"TheStockSwingsRoundAndBack", "xm8", "tap stock_close, wait 700, tap stock_close", "0 shots, 0+30, auto", "stock"},

    {"APumpStrokeCocksAndChambers", "m870", "pump", "0 shots, 1+6, cocked", "slide_pull1 slide_pull2 slide_push1"},
    {"TheHullStaysUntilTheNextStroke", "m870", "pump, fire", "1 shots, 0+6", "hammer_atack fire"},
    {"TheNextStrokeThrowsTheHullOut", "m870", "pump, fire, pump", "1 shots, 1+5, cocked", "slide_pull1 slide_pull2 extract slide_push1"},
    {"TheTriggerWaitsForTheForeEndToComeHome", "m870", "rack, fire", "0 shots, 0+7, cocked, open, bolt back", "locked"},
    {"AStrokeShortOfTheRearChambersWithoutCocking", "m870", "pull 84 30, home, fire", "0 shots, 1+6", "locked"},
    {"TheCrossBoltBlocksTheTrigger", "m870", "pump, tap safety, fire", "0 shots, 1+6, cocked, safe", "locked"},
    {"LoadingStopsAtTheTubesCapacity", "m870", "pump, fire, pump, fire, tap magazinecatch, wait 2500", "2 shots, 0+7", "insert_ammo insert_ammo"},
    {"LoadingStopsAtTheStockLessTheChamberedShell", "m870", "pump, tap magazinecatch, wait 1500", "0 shots, 1+6, cocked", "", nullptr, 7},
    {"AHullIsNoRoundButLeavesNoRoomInTheStock", "m870", "pump, fire, tap magazinecatch, wait 1500", "1 shots, 0+6", "", nullptr, 7},
    {"ADragBegunDuringALoadingIsIgnored", "m870", "pump, fire, tap magazinecatch, pull 200 50, wait 1000", "1 shots, 0+7", ""},
    {"TheGuideFinishesAStrokeLeftPartway", "m870", "pull 40 20, guide, guide, guide", "1 shots, 0+6"},

    {"EachPressAfterTheShotOnlyClicks", "rpg7", "fire, fire, fire, wait 1800", "1 shots, 0+1, cocked", "reload"},
    {"ItIsReadyAgainOnceTheNextRocketIsHome", "rpg7", "fire, fire, fire, wait 2000, fire", "2 shots, 0+1, cocked", "hammer_atack fire fire2"},

    {"PulledThrownItGoesOffAndIsBackInTheHand", "m84", "tap barrel, tap grenade, wait 1600, wait 7000, tap barrel, tap grenade, wait 2000", "2 shots, 1+1, cocked", "fire fire2 kin"},
    {"TheBodyDoesNothingBeforeThePull", "m84", "tap grenade, wait 2500", "0 shots, 1+1, cocked", ""},
    {"NothingPullsOrThrowsItWhileTheFlashFades", "m84", "tap barrel, tap grenade, wait 3000, tap barrel, tap grenade, wait 2500", "1 shots, 1+1, cocked", ""},
    {"ItSmokesAndIsBackInTheHand", "smokegrenade", "tap barrel, tap grenade, wait 1600, wait 6100, tap barrel, tap grenade, wait 2000", "2 shots, 1+1, cocked", "fire"},
    {"NothingPullsOrThrowsItWhileItSmokes", "smokegrenade", "tap barrel, tap grenade, wait 1600, tap barrel, tap grenade, wait 2500", "1 shots, 1+1, cocked", ""},
    {"TheRotaryGunSpinsUpFiresWhileHeldAndSpinsDown", "m134", "hold trigger 150", "10 shots, 1+30, cocked", "barell_in_o fire fire fire fire fire fire fire fire fire fire barell_out_o"},
    {"TheRotaryGunStopsWhenTheFocusIsLost", "m134", "lose trigger 300", "21 shots, 1+30, cocked"},
    {"TheLeverLocksTheTriggerWhateverTheSelector", "famas", "rack, tap selector, fire", "0 shots, 1+24, cocked, safe, auto, bolt back", ""},
    {"TheLeverLocksTheTriggerAsItStartsToTurn", "famas", "rack, hurry selector trigger 600", "0 shots, 1+24, cocked, safe, auto, bolt back", "clicking"},
    {"ATapOnTheTriggerBesideTheLeverLeavesTheSafetyOn", "famas", "rack, tap selector, touch 415 266, touch 415 266", "0 shots, 1+24, cocked, safe, auto, bolt back", ""},
    {"TheGuardSelectorAtSafeHoldsTheTriggerWithTheLeverOff", "famas", "rack, tap safety_f, tap safety_1, fire", "0 shots, 1+24, cocked, bolt back", ""},
    {"EachControlLeavesTheOtherAsItIs", "famas", "rack, tap selector, tap safety_f, tap selector, fire", "1 shots, 1+23, cocked, bolt back"},
    {"FittingPartsLeavesBothControlsWhereTheyStand", "famas", "rack, tap selector, tap safety_f, tap safety_1, fit famas_module_lower_b01, tap selector, fire", "0 shots, 1+24, cocked, bolt back", "", "famas_module_lower_b01"},
    {"ATriggerOnTheOpenActionLetsTheBoltHome", "famas", "rack, empty, fire", "25 shots, 0+0, auto, open", ""},
    {"ItsSwitchLetsTheShotCycleIt", "m3", "tap selector_pump, pump, fire, fire, fire", "3 shots, 1+3, cocked", "hammer_atack fire extract"},
    {"SetToLoadItselfItRunsDryThenClicksThenRefuses", "m3", "tap selector_pump, pump, fire, fire, fire, fire, fire", "3 shots, 0+0", "locked", nullptr, 3},
    {"TheSwitchCarriesTheForeEndHomeWithoutFeeding", "m3", "rack, tap selector_pump, fire", "0 shots, 0+7, cocked, open", "locked"},
    {"SwitchedBackItPumpsAgain", "m3", "tap selector_pump, tap selector_semi, pump, fire, fire", "1 shots, 0+6", "locked"},
};
// clang-format on

struct Gestures : testing::TestWithParam<Script> {};

TEST_P(Gestures, LeadToTheirOutcome) {
    const Script& script = GetParam();
    Rig rig;
    if (script.owned) rig.db().addHistory(script.gun, script.owned, false, rig.db().dateText());
    if (script.stock) rig.db().setAmmo(guns::getGun(script.gun)->ItemId, script.stock);
    Shooter shooter(rig, script.gun);
    const Node bolt = shooter.part("bolt");
    const Vec2 boltHome = bolt ? bolt.position() : Vec2{};
    std::string heard;
    for (const std::string& step : split(script.gestures, ", ")) {
        play(rig, shooter, step);
        heard.clear();
        for (const std::string& sound : rig.heard()) {
            if (!sound.starts_with("case")) heard += (heard.empty() ? "" : " ") + sound;
        }
    }

    EXPECT_EQ(describe(shooter, boltHome), script.outcome);
    EXPECT_EQ(heard, script.lastHeard ? script.lastHeard : heard);
    const GunRecord& gun = shooter.state()._gun_info;
    const int spent = armoury::definitionOf(gun.GunId).spendsStock ? shooter.shots() : 0;
    EXPECT_EQ(shooter.state().StockAmmo, rig.db().getStockAmmo(gun.ItemId) - spent);
}

INSTANTIATE_TEST_SUITE_P(Guns, Gestures, testing::ValuesIn(scripts), [](const auto& script) {
    return fmt::format("{}_{}", script.param.gun, script.param.name);
});

// A new magazine leaves room for a live round in the chamber, whether or not its handle is down yet, and
// none for a fired case: the rifle fires exactly what the stock holds.
TEST(DetachableBoltMagazine, TakesNoRoundTwice) {
    struct Case {
        const char* chamber;
        const char* before;
        const char* after = "wait 0";
    };
    for (const Case& each : {Case{"fed, handle up", "up slide_lever, draw, push", "down slide_lever_7"},
                             Case{"fed, handle down", "bolt"}, Case{"fired case", "bolt, fire"}}) {
        Rig rig;
        rig.db().setAmmo("76251nato", 10);
        Shooter shooter(rig, "l96a1");
        const auto gestures = [&](const char* steps) {
            for (const std::string& step : split(steps, ", ")) play(rig, shooter, step);
        };
        gestures(each.before);
        gestures("tap magazine_ammo, wait 2500");
        gestures(each.after);
        EXPECT_EQ(shooter.state()._magazine_ammo_num, 9) << each.chamber;

        for (int shot = 0; shot < 12; ++shot) gestures("fire, bolt");
        EXPECT_EQ(shooter.shots(), 10) << each.chamber;
        EXPECT_EQ(shooter.state().StockAmmo, 0) << each.chamber;
    }
}

// Let go partway up, the handle is turned back down by the cocking cam, so it never stays where neither the
// bolt nor the trigger can be worked.
TEST(BoltHandle, FallsBackFromPartway) {
    for (const char* gun : {"m24", "l96a1"}) {
        Rig rig;
        Shooter shooter(rig, gun);
        shooter.drag("slide_lever", {0, -24}, 3);
        EXPECT_TRUE(shooter.part("slide_lever").visible()) << gun;
        EXPECT_EQ(rig.heard().back(), "lever") << gun;
    }
}

// Once the slide has drawn the hammer to full cock, the sear holds it there: easing the slide forward again
// leaves it standing back, and the gun cocked.
TEST(SingleActionHammer, StaysCockedAsTheSlideIsEasedForward) {
    for (const char* gun : {"m1911", "hipower", "deserteagle"}) {
        Rig rig;
        Shooter shooter(rig, gun);
        const Node hammer = shooter.part("hammer");
        const Vec2 at = shooter.spotOn("slide");
        rig.pull(at, at + shooter.rearward(100), 50);
        rig.run(100ms);
        ASSERT_TRUE(shooter.state().cocked()) << gun;
        const float cocked = hammer.rotation();
        for (float back = 95; back >= 50; back -= 5) rig.move(at + shooter.rearward(back));
        rig.run(100ms);
        EXPECT_EQ(hammer.rotation(), cocked) << gun;
        EXPECT_TRUE(shooter.state().cocked()) << gun;
    }
}

// The loading port shows a shell while the tube holds one, and none once the fore-end has taken the last.
TEST(LoadingPort, ShowsAShellOnlyWhileTheTubeHoldsOne) {
    for (const char* gun : {"m870", "m3"}) {
        Rig rig;
        rig.db().setAmmo("ss12", 2);
        Shooter shooter(rig, gun);
        const auto seen = [&] { return shooter.part("magazine_ammo").visible(); };
        EXPECT_TRUE(seen()) << gun;
        play(rig, shooter, "pump");
        ASSERT_EQ(shooter.state()._magazine_ammo_num, 1) << gun;
        EXPECT_TRUE(seen()) << gun;
        play(rig, shooter, "pump");
        ASSERT_EQ(shooter.state()._magazine_ammo_num, 0) << gun;
        EXPECT_FALSE(seen()) << gun << ": the tube is empty";

        // Of the two shells, one was thrown out live: the hand loads the other back once the chamber is
        // clear.
        shooter.fire();
        play(rig, shooter, "pump");
        play(rig, shooter, "load");
        EXPECT_GT(shooter.state()._magazine_ammo_num, 0) << gun;
        EXPECT_TRUE(seen()) << gun << ": loaded again";
    }
}

// The footer's READY lamp is lit, and the guide points at the trigger, only while a pull would fire: not with
// a fore-end that stands off home, even where the switch has carried it to the home place, nor with a
// selector at safe.
TEST(ReadyLamp, IsLitOnlyWhenAPullWouldFire) {
    const struct {
        const char* gun;
        const char* ready;
        const char* then;
    } cases[] = {
        {"m870", "pump", "pull 45 15"},
        {"m3", "pump", "pull 20 10"},
        {"m3", "pump", "pull 20 10, tap selector_pump"},
        {"famas", "rack", "tap safety_f, tap safety_1"},
    };
    for (const auto& each : cases) {
        Rig rig;
        Shooter shooter(rig, each.gun);
        rig.tap("menu_help_false");
        const auto guide = [&] {
            rig.run(2200ms);
            const auto& scene = dynamic_cast<const mechanics::GunScene&>(*rig.game().scenes.current());
            return scene.guideTarget() ? scene.guideTarget()->control : "";
        };
        const auto lit = [&] { return static_cast<bool>(rig.shown("info_fire_true")); };
        for (const std::string& step : split(each.ready, ", ")) play(rig, shooter, step);
        EXPECT_TRUE(lit()) << each.gun;
        EXPECT_EQ(guide(), "trigger") << each.gun;

        for (const std::string& step : split(each.then, ", ")) play(rig, shooter, step);
        const std::string where = fmt::format("{} after {}", each.gun, each.then);
        EXPECT_FALSE(lit()) << where;
        EXPECT_NE(guide(), "trigger") << where;
        shooter.fire();
        EXPECT_EQ(shooter.shots(), 0) << where;
    }
}

// While rounds go in by hand, the action's own control, the trigger and the guide wait for the last of them,
// and READY is out; the gun's other controls, such as the safety, work on.
TEST(HandLoading, HoldsOnlyTheActionAndTheTrigger) {
    const struct {
        const char* gun;
        // Leaves the magazine with room, and a round chambered where the action allows it.
        const char* before;
        // The action's own control, and which way it would go from where the loading leaves it.
        const char* action;
        float rearward;
    } cases[] = {
        {"m24", "bolt, fire, bolt, fire, bolt, fire, bolt, fire, bolt, fire, bolt", "slide_lever_7", -40},
        {"m870", "pump, fire, pump, fire, pump, fire, pump", "slide", 40},
    };
    for (const auto& each : cases) {
        Rig rig;
        Shooter shooter(rig, each.gun);
        rig.tap("menu_help_false");
        const auto gestures = [&](const char* steps) {
            for (const std::string& step : split(steps, ", ")) play(rig, shooter, step);
        };
        gestures(each.before);
        const int shots = shooter.shots();
        const int loaded = shooter.state()._magazine_ammo_num;
        shooter.tap("magazinecatch");
        ASSERT_EQ(shooter.state()._magazine_ammo_num, loaded)
            << each.gun << ": the first is still on its way";

        const Node action = shooter.part("slide");
        const Vec2 standing = action.position();
        shooter.drag(each.action, shooter.rearward(each.rearward), 10);
        EXPECT_EQ(action.position(), standing) << each.gun;
        shooter.fire();
        EXPECT_EQ(shooter.shots(), shots) << each.gun;
        const auto& scene = dynamic_cast<const mechanics::GunScene&>(*rig.game().scenes.current());
        EXPECT_FALSE(scene.guideTarget()) << each.gun;
        EXPECT_FALSE(rig.shown("info_fire_true")) << each.gun;

        const auto setting = [&] {
            return std::pair(shooter.state()._safetyMode, shooter.state()._selectorMode);
        };
        const auto was = setting();
        shooter.tap("safety");
        EXPECT_NE(setting(), was) << each.gun;
        EXPECT_LT(shooter.state()._magazine_ammo_num, shooter.state()._gun_info.DefaultMagazineNum)
            << each.gun << ": all this while it loads";
    }
}

// A handle dragged along without being lifted turns nothing, and a fired case stays a fired case.
TEST(BoltHandle, ADragAlongItLeavesTheFiredCaseUnfired) {
    for (const char* gun : {"m24", "l96a1"}) {
        Rig rig;
        Shooter shooter(rig, gun);
        play(rig, shooter, "bolt");
        shooter.fire();
        ASSERT_EQ(shooter.shots(), 1) << gun;
        shooter.drag("slide_lever", {24, 0});
        shooter.drag("slide_lever", {-24, 0});
        EXPECT_FALSE(shooter.state()._is_ammo_loaded) << gun;
    }
}

// The switch on the fore-end shows how it is set, also once the parts have been fitted anew.
TEST(PumpSwitch, IsDrawnAsItIsSetWhenThePartsAreFitted) {
    Rig rig;
    rig.db().addHistory("m3", "m3_stock01", false, rig.db().dateText());
    Shooter shooter(rig, "m3");
    shooter.tap("selector_pump");
    play(rig, shooter, "fit m3_stock01");
    EXPECT_TRUE(shooter.part("selector_semi").visible());
    EXPECT_FALSE(shooter.part("selector_pump").visible());
}

// The round in the port is the chambered one: it comes with the bolt, goes out with it, and is not there
// while the action stands open.
TEST(PortRound, ShowsOnlyTheRoundInTheChamber) {
    Rig rig;
    rig.db().setAmmo("12799", 2);
    Shooter shooter(rig, "m82");
    const auto seen = [&] { return shooter.part("ext_barret").visible(); };
    EXPECT_FALSE(seen());

    shooter.rack();
    EXPECT_TRUE(seen());
    const Vec2 handle = shooter.spotOn("slide_lever");
    rig.pull(handle, handle + shooter.rearward(60), 20);
    rig.run(100ms);
    EXPECT_TRUE(seen()) << "short of the ejector";
    for (float back = 65; back <= 110; back += 5) rig.move(handle + shooter.rearward(back));
    rig.run(100ms);
    EXPECT_FALSE(seen()) << "thrown out";
    rig.release();
    rig.run(600ms);
    EXPECT_TRUE(seen()) << "the last round, chambered";

    shooter.fire();
    EXPECT_EQ(shooter.shots(), 1);
    EXPECT_FALSE(shooter.state()._is_slide_return);
    EXPECT_FALSE(seen()) << "held open";
}

// The port in the side of the bullpup's body shows its bolt wherever it stands: closed, and drawn back,
// where it waits cocked, even once the parts have been fitted anew.
TEST(PortBolt, ShowsInThePortHomeAndBackAndThroughARebuild) {
    Rig rig;
    rig.db().addHistory("tar21", "tar21_module_lower_a01", false, rig.db().dateText());
    Shooter shooter(rig, "tar21");
    constexpr float portFront = 548, portRear = 620;
    const auto seenInPort = [&] {
        const Rect bolt = shooter.part("bolt").bounds();
        return std::min(bolt.right(), portRear) - std::max(bolt.left(), portFront);
    };
    EXPECT_GE(seenInPort(), 60) << "closed";
    shooter.rack();
    EXPECT_GE(seenInPort(), 20) << "back";
    EXPECT_LE(seenInPort(), 50) << "back, with the chamber open before it";
    play(rig, shooter, "fit tar21_module_lower_a01");
    EXPECT_GE(seenInPort(), 20) << "back after the rebuild";
    EXPECT_LE(seenInPort(), 50) << "back after the rebuild";
    shooter.tap("safety");
    shooter.fire();
    EXPECT_EQ(shooter.shots(), 1);
    EXPECT_LE(seenInPort(), 50) << "thrown back by the shot";
}

// Each round comes into the port from below, the one that a shot chambers as surely as one chambered by hand.
TEST(PortRound, RisesIntoPlaceAtEveryFeed) {
    Rig rig({.frame = 4ms});
    Shooter shooter(rig, "m82");
    const Node round = shooter.part("ext_barret");
    const float restY = round.position().y;
    // How far below its place it shows while the action closes on it.
    const auto lowestAfter = [&](const std::function<void()>& feed) {
        feed();
        float lowest = 0;
        for (int frame = 0; frame < 100; ++frame) {
            if (round.visible()) lowest = std::max(lowest, round.position().y - restY);
            rig.run(4ms);
        }
        return lowest;
    };
    const Vec2 handle = shooter.spotOn("slide_lever");
    EXPECT_GT(lowestAfter([&] {
                  rig.pull(handle, handle + shooter.rearward(200), 50);
                  rig.release();
              }),
              3)
        << "by hand";
    rig.run(500ms);
    EXPECT_GT(lowestAfter([&] { rig.press(shooter.spotOn("trigger")); }), 3) << "by a shot";
    rig.release();
    EXPECT_EQ(shooter.shots(), 1);
    EXPECT_EQ(round.position().y, restY);
}

// The handle works the bolt but is left behind by it: it stays home when the rifle fires and while the bolt
// is held open, and a pull from there frees the bolt only when it is let go.
TEST(HandleLeftBehind, StaysHomeWhileTheBoltIsHeldOpen) {
    Rig rig;
    rig.db().setAmmo("76251nato", 1);
    Shooter shooter(rig, "wa2000");
    const Node bolt = shooter.part("bolt"), handle = shooter.part("slide");
    const Vec2 boltHome = bolt.position(), handleHome = handle.position();

    shooter.rack();
    shooter.fire();
    ASSERT_EQ(shooter.shots(), 1);
    EXPECT_FALSE(shooter.state()._is_slide_return);
    EXPECT_EQ(handle.position(), handleHome);
    EXPECT_EQ(bolt.position(), boltHome + shooter.rearward(47));

    const Vec2 knob = shooter.spotOn("slide_lever");
    rig.pull(knob, knob + shooter.rearward(30), 10);
    rig.run(50ms);
    EXPECT_EQ(handle.position(), handleHome + shooter.rearward(30));
    EXPECT_EQ(bolt.position(), boltHome + shooter.rearward(47)) << "the bolt waits for the release";
    rig.release();
    rig.run(300ms);
    EXPECT_TRUE(shooter.state()._is_slide_return);
    EXPECT_EQ(handle.position(), handleHome);
    EXPECT_EQ(bolt.position(), boltHome);
}

// A folded handle swings out under the finger and so narrows as it is pulled; it stays out while it is locked
// back, and folds flat again once it is home, whether the hand or the slide stop sent it there.
TEST(FoldingHandle, NarrowsUnderThePullAndFoldsBackAtHome) {
    Rig rig;
    Shooter shooter(rig, "g3a3");
    const Node handle = shooter.part("slide");
    const Vec2 home = handle.position();
    shooter.rack();
    EXPECT_EQ(handle.scale().x, 1);

    const Vec2 at = shooter.spotOn("slide");
    rig.pull(at, at + shooter.rearward(100) + Vec2{0, -40}, 10);
    rig.release();
    rig.tap(shooter.spotOn("slidestop"));
    rig.run(600ms);
    EXPECT_EQ(handle.position(), home) << "freed by the slide stop";
    EXPECT_EQ(handle.scale().x, 1);

    const Vec2 again = shooter.spotOn("slide");
    rig.pull(again, again + shooter.rearward(100) + Vec2{0, -40}, 10);
    rig.run(300ms);
    rig.release();
    rig.run(300ms);
    EXPECT_NEAR(handle.scale().x, 0.3f, 0.01f) << "locked back, still swung out";
    EXPECT_NE(handle.position(), home);
    shooter.drag("slide", {0, 24});
    EXPECT_EQ(handle.position(), home);
    EXPECT_EQ(handle.scale().x, 1);
}

// The handle shows pulled out of the shell while the finger holds it and while it is locked back, and is
// drawn so after parts are fitted, as is a rear sight that stands folded; home again, it lies flush.
TEST(PulledOutHandle, ShowsWhileHeldOrLockedAndThroughARebuild) {
    Rig rig;
    rig.db().addHistory("f2000", "f2000_module_lower_b01", false, rig.db().dateText());
    Shooter shooter(rig, "f2000");
    const Node flush = shooter.part("slide"), out = shooter.part("slide_pull");
    const auto pulledOut = [&] { return out.visible() && !flush.visible(); };
    const float flushY = flush.position().y;
    EXPECT_FALSE(pulledOut());

    const Vec2 at = shooter.spotOn("slide");
    rig.pull(at, at + shooter.rearward(60), 6);
    rig.run(50ms);
    EXPECT_TRUE(pulledOut()) << "under the finger";
    rig.move(at + shooter.rearward(130));
    rig.move(at + shooter.rearward(130) + Vec2{0, -30});
    rig.release();
    rig.run(300ms);
    EXPECT_TRUE(pulledOut()) << "locked back";
    shooter.tap("rearsight");
    rig.run(500ms);
    const float folded = shooter.part("rearsight").rotation();
    ASSERT_EQ(folded, 90);

    for (const char* id : {"menu_customize", "f2000_module_lower_b01", "custom_update"}) {
        rig.tap(id);
        rig.run(400ms);
    }
    rig.run(2800ms);
    EXPECT_TRUE(pulledOut()) << "after parts are fitted";
    EXPECT_EQ(shooter.part("rearsight").rotation(), folded);
    EXPECT_EQ(out.position().y, flushY - 3) << "raised into its notch";

    shooter.drag("slide_pull", {0, 24});
    EXPECT_FALSE(pulledOut()) << "home";
    EXPECT_TRUE(shooter.state()._is_ammo_loaded);
}

// The safety lever stands apart from the selector, and comes back off when parts are fitted; the selector
// keeps its mode.
TEST(SafetyLever, FittingPartsTakesItOffAndLeavesTheMode) {
    Rig rig;
    rig.db().addHistory("m14", "m14_muzzle01", false, rig.db().dateText());
    Shooter shooter(rig, "m14");
    shooter.rack();
    shooter.tap("lock");
    shooter.tap("safety");
    ASSERT_TRUE(shooter.state().locked());

    for (const char* id : {"menu_customize", "m14_muzzle01", "custom_update"}) {
        rig.tap(id);
        rig.run(400ms);
    }
    rig.run(2800ms);
    EXPECT_FALSE(shooter.state().locked());
    EXPECT_EQ(shooter.state()._selectorMode, SelectorMode::single);
    EXPECT_EQ(shooter.part("lock").rotation(), 0);
    shooter.fire();
    EXPECT_EQ(shooter.shots(), 1) << "still cocked and loaded";
}

// The butt slides out on its tube and its cheek rest rises apart, each from the middle step; while one moves,
// the other does not answer.
TEST(AdjustableButt, LengthAndCheekRestStepApart) {
    Rig rig;
    Shooter shooter(rig, "m14", {"m14_stock01"});
    const auto x = [&] { return shooter.part("stock").position().x; };
    const auto y = [&] { return shooter.part("stock_cheek").position().y; };
    const float in = x() + 40;
    const float down = y() + 6;

    std::vector<float> lengths;
    for (int tap = 0; tap < 6; ++tap) {
        shooter.tap("stock_touch");
        lengths.push_back(in - x());
    }
    EXPECT_THAT(lengths, testing::ElementsAre(60, 80, 100, 0, 20, 40));
    EXPECT_FLOAT_EQ(y(), down - 6) << "the rest rides along";

    shooter.tap("stock_touch2");
    EXPECT_FLOAT_EQ(y(), down - 9);
    for (int tap = 0; tap < 3; ++tap) shooter.tap("stock_touch2");
    EXPECT_FLOAT_EQ(y(), down) << "from the top it drops right down";

    rig.tap(shooter.spotOn("stock_touch"));
    rig.run(50ms);
    rig.tap(shooter.spotOn("stock_touch2"));
    rig.run(600ms);
    EXPECT_FLOAT_EQ(in - x(), 60);
    EXPECT_FLOAT_EQ(y(), down);
}

// The gun's own stock does not slide, and neither zone of an adjustable butt is there without one.
TEST(AdjustableButt, TheWoodenStockHasNone) {
    Rig rig;
    Shooter shooter(rig, "m14");
    EXPECT_FALSE(shooter.part("stock_touch").visible());
    EXPECT_FALSE(shooter.part("stock_touch2").visible());
    EXPECT_THAT(shooter.part("reciever_lower").imagePath(), testing::EndsWith("/reciever_lower.png"));
    EXPECT_THAT(shooter.part("reciever_lower_op").imagePath(), testing::EndsWith("/reciever_lower_op.png"));
}

// Most of these rifles hear their own brake muffled; this one's brake keeps the full report.
TEST(Brake, IsHeardAsItsGunHearsIt) {
    const struct {
        const char* gun;
        const char* brake;
        const char* report;
    } cases[] = {{"m82", "m82_muzzle01", "fire_silence"},
                 {"svd", "svd_muzzle01", "fire"},
                 {"ak47", "ak47_muzzle01", "fire"}};
    for (const auto& each : cases) {
        Rig rig;
        Shooter shooter(rig, each.gun, {each.brake});
        // Some are taken up on safe.
        if (shooter.state().locked()) shooter.tap("safety");
        shooter.rack();
        rig.heard();
        shooter.fire();
        EXPECT_THAT(rig.heard(), testing::Contains(std::string(each.report))) << each.gun;
    }
}

// A finger that comes down on the handle while it is still running home works nothing, even once it is home.
TEST(ChargingHandle, AFingerThatCameDownDuringTheReturnIsIgnored) {
    Rig rig;
    Shooter shooter(rig, "ump");
    const Vec2 knob = shooter.spotOn("slide");
    const Vec2 home = shooter.part("slide").bounds().centre();
    rig.pull(knob, knob + shooter.rearward(100), 10);
    rig.release();
    rig.run(20ms);
    rig.press(knob + shooter.rearward(50));
    rig.run(300ms);
    ASSERT_TRUE(shooter.state()._is_ammo_loaded) << "home, and the round chambered";
    for (int step = 1; step <= 10; ++step) rig.move(knob + shooter.rearward(50.f + 10.f * step));
    rig.release();
    rig.run(300ms);
    EXPECT_EQ(shooter.state()._magazine_ammo_num, 24) << "no second round was fed";
    EXPECT_TRUE(shooter.state()._is_ammo_loaded);
    EXPECT_EQ(shooter.part("slide").bounds().centre(), home);
}

// The rounds seen through the walls are the rounds in the magazine: one fewer at each feed, the old ones as
// the magazine drops, and the new fill once it is back where it was built.
TEST(SeenRounds, TheStackMatchesTheCountAtEveryCount) {
    Rig rig;
    rig.db().setAmmo("45acp", 40);
    Shooter shooter(rig, "ump");
    const auto seen = [&] {
        int rounds = 0;
        for (int round = 1; round <= 25; ++round) {
            if (shooter.part(fmt::format("mag_round{:02}", round)).visible()) ++rounds;
        }
        return rounds;
    };
    const auto count = [&] { return shooter.state()._magazine_ammo_num; };
    EXPECT_EQ(seen(), 25);
    shooter.rack();
    shooter.tap("safety");
    ASSERT_EQ(shooter.state()._selectorMode, SelectorMode::single);
    while (shooter.state()._is_ammo_loaded) {
        EXPECT_EQ(seen(), count());
        shooter.fire();
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(seen(), 0);

    // Empty, it has the look of an empty one, and it drops with that look.
    EXPECT_FALSE(shooter.part("magazine_ammo").visible());
    const Node magazine = shooter.part("magazine");
    const Vec2 built = magazine.bounds().centre();
    rig.tap(shooter.spotOn("magazine"));
    rig.run(500ms);
    EXPECT_NE(magazine.bounds().centre(), built);
    shooter.changeMagazine();
    EXPECT_EQ(magazine.bounds().centre(), built);
    // The stock holds 15 rounds after the first 25 were fired.
    EXPECT_EQ(count(), 15);
    EXPECT_EQ(seen(), 15);
    EXPECT_TRUE(shooter.part("mag_round15").visible());
    EXPECT_FALSE(shooter.part("mag_round16").visible()) << "from the lips down";
}

// A launcher feeds itself: it fires on an empty stock, shakes the phone, and leaves the stock as it was.
TEST(RocketLauncher, FiresOnAnEmptyStockAndSpendsNothing) {
    Rig rig;
    rig.db().setAmmo("pg7vl", 0);
    Shooter shooter(rig, "rpg7");
    EXPECT_EQ(rig.shown("info_ammo_num").text(), "x Unlimited");
    shooter.fire();
    rig.run(4s);
    shooter.fire();
    EXPECT_EQ(shooter.shots(), 2);
    EXPECT_EQ(rig.phone.vibrations, 2);

    rig.quit();
    rig.launch();
    EXPECT_EQ(rig.db().getStockAmmo("pg7vl"), 0);
}

// The rocket is gone from sight while the next one waits, which comes in turned and is pushed home level.
TEST(RocketLauncher, TheNextRocketComesInAndSitsWhereTheFirstDid) {
    Rig rig;
    Shooter shooter(rig, "m20");
    const Node rocket = shooter.part("grenade");
    const Vec2 home = rocket.position();
    rig.press(shooter.spotOn("trigger"));
    rig.run(1000ms);
    EXPECT_FALSE(rocket.visible());
    rig.run(650ms);
    EXPECT_TRUE(rocket.visible());
    EXPECT_NEAR(rocket.rotation(), -60, 3);
    EXPECT_GT(rocket.position().y, home.y + 300);

    rig.release();
    rig.run(2600ms);
    EXPECT_FALSE(shooter.state()._is_ammo_loaded);
    rig.run(100ms);
    EXPECT_TRUE(shooter.state()._is_ammo_loaded);
    EXPECT_EQ(rocket.position(), home);
    EXPECT_EQ(rocket.rotation(), 0);
}

TEST(DustCover, TheActionThrowsItOpenAndOnlyTheHandShutsIt) {
    Rig rig;
    Shooter shooter(rig, "89");
    const auto open = [&] { return shooter.part("port").scale().y < 0.5f; };
    EXPECT_FALSE(open());
    shooter.rack();
    EXPECT_TRUE(open());
    shooter.tap("port");
    rig.run(200ms);
    EXPECT_FALSE(open());
    shooter.tap("safety");
    shooter.fire();
    EXPECT_GT(shooter.shots(), 0);
    EXPECT_TRUE(open());
}

}  // namespace
}  // namespace kestan2
