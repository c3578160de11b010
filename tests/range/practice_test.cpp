#include <fmt/core.h>

#include "catalogue/items.h"
#include "range/rules/ballistics.h"
#include "range/target.h"
#include "support/marksman.h"

namespace kestan2::range {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

int playPoints(Rig& rig) {
    return rig.db().getPlayPoint().point;
}

void returnToGun(Rig& rig, const char* button) {
    rig.tap(button);
    ASSERT_TRUE(rig.runUntil([&] { return rig.game().page == Page::gunmain; }));
}

void awaitBoard(Rig& rig) {
    ASSERT_TRUE(
        rig.runUntil([&] { return rig.shown("btn_close").alpha() == 1 && rig.shown("btn_close"); }, 140s));
}

TEST(Practice, EveryGunAndOpticHasItsPicturesAndSounds) {
    Rig rig;
    for (const GunRecord& gun : guns::getGunList()) {
        if (!gun.Shooting) continue;
        Marksman(rig, gun.GunId);
        for (const ItemRecord* item : items::getItemGunList(gun.GunId)) {
            if (item->PartsCategory == "module_upper_b" || item->Silent) {
                Marksman(rig, gun.GunId, {item->ItemId});
            }
        }
    }
}

TEST(Practice, AGoodRoundUnlocksAGunAndPaysWhatTheBoardSays) {
    for (const GunRecord& locked : guns::getGunList()) {
        if (locked.TargetGunId.empty()) continue;
        SCOPED_TRACE(locked.GunId);
        const bool isJapanese = locked.TargetGunId == "g17";
        Rig rig({.language = isJapanese ? Language::ja : Language::en});
        const std::string& ammo = guns::getGun(locked.TargetGunId)->ItemId;
        const int stock = rig.db().getStockAmmo(ammo);
        Marksman player(rig, locked.TargetGunId);
        snapshot(rig, "start_" + locked.GunId);
        player.startPractice();
        rig.heard();
        // The last seconds pass without a shot, so that every hit's bonus is paid before the round's points.
        player.playRound(5);
        const int bonus = playPoints(rig);
        ASSERT_TRUE(rig.runUntil([&] { return rig.shown("timeUpNum.l").text() == "0"; }));
        const auto shots = std::ranges::count(rig.heard(), "fire");
        const int hits =
            std::stoi(rig.shown("scoreNum.np").text()) + std::stoi(rig.shown("scoreNum.sp").text());
        snapshot(rig, "timeup_" + locked.GunId);

        awaitBoard(rig);
        snapshot(rig, "board_" + locked.GunId);
        EXPECT_TRUE(rig.sees(fmt::format("{}/{} (", hits, shots))) << testing::PrintToString(rig.texts());
        EXPECT_TRUE(rig.sees(locked.GunName + (isJapanese ? " をアンロックしました" : " is unlocked.")));
        EXPECT_THAT(rig.texts(), Contains(fmt::format("Get {} PP", playPoints(rig) - bonus)));
        EXPECT_FALSE(rig.db().isLocked(locked));
        EXPECT_THAT(rig.network.urls("unlock"), ElementsAre(HasSubstr(locked.GunId)));
        EXPECT_FALSE(rig.shown("gamecenter"));

        returnToGun(rig, "btn_close");
        EXPECT_EQ(rig.db().getStockAmmo(ammo), stock - shots);
        EXPECT_THAT(rig.music(), testing::IsEmpty());
        EXPECT_FALSE(rig.phone.awake);
    }
}

TEST(Practice, AScopeReachesNearAndFarTargets) {
    Rig rig;
    Marksman player(rig, "m4a1", {"m4a1_module_upper_b03"});
    player.startPractice();
    rig.run(30s);
    rig.heard();
    for (const int target : player.standing()) player.shootAt(target);
    EXPECT_THAT(rig.heard(), testing::IsSupersetOf({"shooting_hit_near", "shooting_hit_far"}));
}

TEST(Practice, APoorRoundLasts120SecondsAtAnyFrameRateAndUnlocksNothing) {
    for (const Millis frame : {7ms, 50ms, 333ms}) {
        Rig rig({.frame = frame});
        Marksman player(rig, "m1911");
        rig.press(rig.shown("start_online_no").position());
        const Millis end = rig.game().clock.now() + 120s;
        rig.release();
        rig.run(2s);
        EXPECT_THAT(rig.music(), ElementsAre("kestan00"));
        player.aimAt(emptySky);
        player.fire();
        rig.run(end - rig.game().clock.now() - 1ms);
        EXPECT_EQ(rig.shown("timeUpNum.l").text(), "1");
        rig.run(1ms);
        EXPECT_EQ(rig.shown("timeUpNum.l").text(), "0");

        // A shot after time-up costs a round, but the score is fixed.
        const int stock = player.stock();
        player.fire();
        awaitBoard(rig);
        player.fire();
        EXPECT_EQ(player.stock(), stock - 1) << "The board must block Space.";
        EXPECT_THAT(rig.texts(), testing::IsSupersetOf({"0/1 (0%)", "Get 0 PP"}));
        EXPECT_FALSE(rig.db().selectUnlockGun("deserteagle"));
    }
}

// The targets that still stand at time-up can be hit until the board covers them, but a red one then brings
// no bonus.
TEST(Practice, AHitAfterTimeUpPaysNoBonus) {
    Rig rig;
    Marksman player(rig, "m4a1", {"m4a1_module_upper_b03"});
    player.startPractice();
    ASSERT_TRUE(rig.runUntil([&] { return rig.shown("timeUpNum.l").text() == "0"; }, 130s));
    std::vector<int> red;
    int index = 0;
    for (const Node& target : rig.shown("group_move_area").children()) {
        if (target.id() != "target") continue;
        const bool isRed = target.children().at(1).visible();
        if (isRed && std::ranges::count(player.standing(), index) > 0) red.push_back(index);
        ++index;
    }
    ASSERT_FALSE(red.empty());
    const int points = playPoints(rig);
    player.shootAt(red.front());
    EXPECT_EQ(std::stoi(rig.shown("scoreNum.sp").text()), 1) << "The hit counts on the HUD.";
    EXPECT_EQ(playPoints(rig), points);
}

TEST(Practice, AnIPhonePostsTheScoreToTheLeaderboard) {
    Rig rig({.device = {.platformName = "iPhone OS", .id = "device-1"}});
    Marksman player(rig, "m9");
    snapshot(rig, "start_iphone");
    player.startPractice();
    player.playRound();
    awaitBoard(rig);
    rig.run(600ms);
    snapshot(rig, "board_iphone");
    const std::vector<std::string> board = rig.texts();
    returnToGun(rig, "gamecenter");

    EXPECT_EQ(rig.phone.leaderboardProvider, "gamecenter");
    ASSERT_EQ(rig.phone.postedScores.size(), 1u);
    const auto& [category, score] = rig.phone.postedScores.front();
    EXPECT_EQ(category, rig.game().settings.addresses.leaderboardIdPrefix + ".range.m9");
    EXPECT_GT(score, 0);
    EXPECT_THAT(board, Contains(std::to_string(std::lround(score))));
}

TEST(Practice, WhatWasEarnedIsPaidOnceEvenIfThePlayerLeavesFirst) {
    const auto pointsAfter = [](const std::function<void(Rig&)>& leave) {
        Rig rig;
        Marksman player(rig, "m1911");
        player.startPractice();
        player.playRound();
        leave(rig);
        EXPECT_TRUE(rig.db().selectUnlockGun("deserteagle"));
        return playPoints(rig);
    };
    const int patient = pointsAfter([](Rig& rig) {
        awaitBoard(rig);
        returnToGun(rig, "btn_close");
    });
    EXPECT_EQ(pointsAfter([](Rig& rig) { rig.restart(); }), patient);
}

// A round that unlocks nothing, whether the gun leads to none or the one it leads to is owned already, still
// keeps the play points that its board announces.
TEST(Practice, ARoundThatUnlocksNothingPaysWhatTheBoardSays) {
    const struct {
        const char* gunId;
        const char* owned;
    } cases[] = {{"m9", nullptr}, {"m1911", "deserteagle"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gunId);
        Rig rig;
        if (each.owned) rig.db().setUnlockGun(each.owned);
        Marksman player(rig, each.gunId);
        player.startPractice();
        player.playRound(5);
        const int bonus = playPoints(rig);
        awaitBoard(rig);
        const int paid = playPoints(rig) - bonus;
        EXPECT_GT(paid, 0);
        EXPECT_THAT(rig.texts(), Contains(fmt::format("Get {} PP", paid)));
        EXPECT_FALSE(rig.sees("UNLOCK"));
    }
}

// The unlock and the play points are kept together, or neither is, and the board shows only what was kept.
TEST(Practice, ARoundWhoseGainsCannotBeStoredShowsNeitherAndSaysSo) {
    for (const auto& [language, words] :
         {std::pair{Language::en, "The result of the round could not be saved."},
          {Language::ja, "射撃結果を保存できませんでした"}}) {
        Rig rig({.language = language});
        Marksman player(rig, "m1911");
        player.startPractice();
        rig.refuseWrites("INSERT ON unlocks");
        player.playRound();
        const int bonus = playPoints(rig);
        rig.run(8s);
        snapshot(rig, "practice_not_stored_" + languageCode(language));
        EXPECT_TRUE(rig.sees(words));
        EXPECT_FALSE(rig.sees(language == Language::ja ? "アンロック" : "UNLOCK"));
        EXPECT_FALSE(rig.sees("GET PLAY POINT"));
        EXPECT_TRUE(rig.sees("YOUR SCORE")) << "The score is the round's own, kept or not.";
        rig.tap("btn_close");
        rig.run(500ms);
        returnToGun(rig, "btn_close");
        EXPECT_FALSE(rig.db().selectUnlockGun("deserteagle"));
        EXPECT_THAT(rig.network.urls("unlock"), testing::IsEmpty());
        EXPECT_EQ(playPoints(rig), bonus);
    }
}

// Hit bonuses that cannot be kept pay nothing and show no popup. The player hears of them once, and not
// before time is up, so that the telling does not stop the shooting.
TEST(Practice, HitBonusesThatCannotBeStoredAreToldOfOnceWhenTimeIsUp) {
    for (const auto& [language, words] :
         {std::pair{Language::en, "The play points for hits could not be saved."},
          {Language::ja, "ヒットボーナスのPPを保存できませんでした"}}) {
        Rig rig({.language = language});
        Marksman player(rig, "m1911");
        player.startPractice();
        const int points = playPoints(rig);
        rig.refuseWrites("UPDATE ON play_point");
        player.playRound(5);
        ASSERT_GT(std::stoi(rig.shown("scoreNum.sp").text()), 0) << "A red target always pays a bonus.";
        EXPECT_FALSE(rig.sees(words));
        EXPECT_FALSE(rig.sees("Shot!! Get"));
        ASSERT_TRUE(rig.runUntil([&] { return rig.sees(words); }, 20s));
        // Past the board, and any bonus still on its way.
        rig.run(8s);
        snapshot(rig, "hit_bonus_not_stored_" + languageCode(language));
        EXPECT_TRUE(rig.sees("YOUR SCORE"));
        EXPECT_EQ(std::ranges::count(rig.texts(), std::string(words)), 1);
        EXPECT_EQ(playPoints(rig), points);
    }
}

// The rounds fired on the range that cannot be kept are told of over the gun screen, which shows them as
// they were.
TEST(Practice, AStockThatCannotBeSavedOnLeavingIsToldOfOverTheGun) {
    Rig rig;
    rig.db().setAmmo("45acp", 20);
    Marksman player(rig, "m1911");
    player.startPractice();
    player.fire();
    rig.refuseWrites("UPDATE ON ammo");
    returnToGun(rig, "menu_return");
    rig.run(1s);
    EXPECT_TRUE(rig.sees("The rounds left could not be saved."));
    EXPECT_EQ(rig.db().getStockAmmo("45acp"), 20);
    EXPECT_THAT(rig.network.urls("/ammo/"), testing::IsEmpty());
}

TEST(Practice, OnePullFiresOneRoundABurstOrAtMostAMagazine) {
    const struct {
        const char* gunId;
        int leverTaps, rounds;
    } cases[] = {{"m1911", 1, 1}, {"m16a4", 0, 3}, {"m16a4", 1, 1}, {"m4a1", 0, 30}};
    for (const auto& each : cases) {
        Rig rig;
        Marksman player(rig, each.gunId);
        player.fire();
        EXPECT_THAT(rig.heard(), testing::Not(Contains("fire"))) << "The start window must block Space.";
        player.startPractice();
        player.reload();
        for (int tap = 0; tap < each.leverTaps; ++tap) rig.tap("switch");
        const int stock = player.stock();
        rig.pull(rig.shown("fireBtn").position(), {748, 330});
        rig.run(5s);
        EXPECT_EQ(stock - player.stock(), each.rounds) << each.gunId;
    }
}

TEST(Practice, AutomaticFireEndsWithEveryKindOfRelease) {
    Rig rig;
    Marksman player(rig, "m4a1");
    player.startPractice();
    const auto firesOn = [&] {
        const int stock = player.stock();
        rig.run(500ms);
        return player.stock() < stock;
    };
    player.holdTrigger(true);
    EXPECT_TRUE(firesOn());
    rig.send(SystemEvent::focusLost);
    EXPECT_FALSE(firesOn());

    player.holdTrigger(true);
    rig.press(rig.shown("dropOffGunBtn").position());
    player.holdTrigger(false);
    rig.release();
    EXPECT_FALSE(firesOn());
}

// A belt-fed gun reads unlimited at the range too, and what it fires there comes off no stock.
TEST(Practice, ABeltFedGunSpendsNoStock) {
    Rig rig;
    rig.db().setAmmo("12799", 2);
    Marksman player(rig, "m2hb");
    player.startPractice();
    for (int round = 0; round < 5; ++round) player.fire();
    EXPECT_GE(std::ranges::count(rig.heard(), "fire"), 5);
    EXPECT_TRUE(rig.sees("x Unlimited"));
    returnToGun(rig, "menu_return");
    EXPECT_EQ(rig.db().getStockAmmo("12799"), 2);
}

TEST(Practice, AnEmptyGunClicksAndSaysWhatItNeeds) {
    Rig rig;
    rig.db().setAmmo("45acp", 8);
    Marksman player(rig, "m1911");
    player.startPractice();
    for (int round = 0; round < 7; ++round) player.fire();
    rig.run(1s);
    EXPECT_TRUE(rig.shown("reload"));
    EXPECT_TRUE(rig.shown("info_ammo_none_1"));
    EXPECT_EQ(rig.shown("fireBtn").alpha(), 0.5f);
    snapshot(rig, "reload");
    rig.heard();
    rig.drag(rig.shown("fireBtn").position(), {748, 330});
    EXPECT_EQ(std::ranges::count(rig.heard(), "clicking"), 1);

    player.reload();
    EXPECT_FALSE(rig.shown("reload"));
    player.fire();
    player.reload();
    player.fire();
    EXPECT_TRUE(rig.shown("nostock"));
    returnToGun(rig, "menu_return");
    EXPECT_EQ(rig.db().getStockAmmo("45acp"), 0);
}

TEST(Practice, AnUnlimitedStockStaysUnlimited) {
    Rig rig;
    rig.db().addHistory("", items::unlimitedId("45acp"), true, "");
    Marksman player(rig, "m1911");
    player.startPractice();
    player.fire();
    EXPECT_TRUE(rig.sees("x Unlimited"));
    returnToGun(rig, "menu_return");
    EXPECT_EQ(rig.db().getStockAmmo("45acp"), unlimitedStock);
}

TEST(Practice, TheAimSwaysAtRestKicksWithAShotAndOutlastsLowering) {
    Rig rig;
    Marksman player(rig, "m4a1", {"m4a1_module_upper_b06"});
    player.startPractice();
    rig.tap("switch");
    player.aimAt({560, 270});
    EXPECT_NEAR(player.aimedAt().x, 560, 0.1);
    rig.run(1500ms);
    EXPECT_LT(player.aimedAt().y, 266);

    // However slowly and evenly a finger moves, the sway must not take the aim from it.
    rig.pull({300, 240}, {300, 260}, 80);
    const Vec2 before = player.aimedAt();
    rig.move({300, 270});
    EXPECT_GT(player.aimedAt().y, before.y + 5);

    const Vec2 aim = player.aimedAt();
    player.fire();
    rig.run(68ms);
    EXPECT_NEAR(player.aimedAt().y, aim.y - 60, 0.01);
    rig.release();
    rig.run(330ms);
    const Vec2 settled = player.aimedAt();
    EXPECT_NEAR(settled.y, aim.y + 8, 0.1);

    rig.tap("reloadBtn");
    rig.run(400ms);
    EXPECT_EQ(rig.shown("group_move_area").scale().x, 1);
    rig.tap("dropOffGunBtn");
    rig.run(400ms);
    EXPECT_EQ(rig.shown("group_move_area").scale().x, 1) << "The other button must not cut the reload short.";
    rig.run(850ms);
    EXPECT_NEAR(player.aimedAt().x, settled.x, 0.5);
    EXPECT_NEAR(player.aimedAt().y, settled.y, 0.5);
}

TEST(Practice, TheRunningTargetIsUpUntilItsRunIsOver) {
    Rig rig;
    Target standing(rig.game().stage.root(), targetPlaces.front());
    Target runner(rig.game().stage.root(), targetPlaces.back());
    for (Target* target : {&standing, &runner}) {
        target->raise(TargetKind::red, "first");
        target->raise(TargetKind::normal, "second");
        EXPECT_EQ(target->kind(), TargetKind::red);
        target->knockDown();
    }
    EXPECT_FALSE(standing.pose().isUp);
    rig.run(4199ms);
    EXPECT_TRUE(runner.pose().isUp);
    EXPECT_EQ(runner.pose().foot, (Vec2{365, 122}));
    rig.run(1ms);
    EXPECT_FALSE(runner.pose().isUp);
    EXPECT_EQ(runner.pose().foot, targetPlaces.back().foot);
}

}  // namespace
}  // namespace kestan2::range
