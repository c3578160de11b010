#include <SQLiteCpp/SQLiteCpp.h>

#include "catalogue/infos.h"
#include "menu/invite.h"
#include "support/rig.h"

namespace kestan2 {
namespace {

using namespace testing;

constexpr const char* bothInstalled = R"({"dls": [{"dlName": "ferngrove", "approved": "1", "gain": "0"},
                                                  {"dlName": "tilecharm", "approved": 1, "gain": 0}]})";

// A launch that has not reached the title yet, so that a test can first say how the servers answer.
struct Launch : Rig {
    explicit Launch(RigOptions options = {}) : Rig(std::move(options)) {}

    void reachTitle() { run(600ms); }
    void tapAll(std::initializer_list<const char*> ids) {
        for (const char* id : ids) tap(id);
    }
    void tapZones(std::string_view zones) {
        for (const char zone : zones) tap(std::string("secret_comm_") + zone);
        run(600ms);
    }
    void type(const std::string& text) {
        send(Typed{text});
        send(KeyPress{Key::enter});
    }
    int pp() { return db().getPlayPoint().point; }
    RepairFlag repairFlag() { return db().getConfig().repair_flag; }
};

RigOptions on(const std::string& platform) {
    RigOptions options;
    options.device.platformName = platform;
    return options;
}

TEST(FirstStart, LeadsOfflineThroughWelcomeAndBonusToTheGunList) {
    Launch rig({.player = Player::newcomer, .settings = {}});
    rig.reachTitle();
    EXPECT_TRUE(rig.sees("Welcome to KESTAN2"));
    rig.tapAll({"btn_cancel", "btn_no"});
    rig.run(3s);
    EXPECT_EQ(rig.repairFlag(), RepairFlag::declined);
    EXPECT_THAT(rig.music(), SizeIs(1));

    rig.tap("start");
    rig.run(1200ms);
    EXPECT_TRUE(rig.sees("Today Bonus 2000 PP"));
    rig.tap("close");
    rig.run(3s);
    ASSERT_TRUE(rig.sees("Day 30")) << "The close button waits for the stamp, and the last prize slides in.";
    rig.tapAll({"close", "close"});
    rig.run(2s);
    EXPECT_EQ(rig.game().page, Page::gunlist);
    EXPECT_EQ(rig.pp(), 2000);

    rig.restart();
    rig.reachTitle();
    rig.tap({400, 400});
    rig.run(1s);
    EXPECT_EQ(rig.game().page, Page::gunlist);
    EXPECT_EQ(rig.pp(), 2000);
}

TEST(FirstStart, AnInviteCodeCanBeCorrectedAndPaysOnce) {
    Launch rig({.player = Player::newcomer});
    rig.reachTitle();
    rig.network.answer("/api/invite/add/", R"({"error": 2})");
    rig.tapAll({"del", "btn_yes", "1", "2", "3", "4", "5", "6", "7", "8", "9", "btn_yes"});
    EXPECT_TRUE(rig.sees("Invite key error"));
    rig.run(5400ms);

    rig.network.answer("/api/invite/add/", R"({"error": 0})");
    rig.network.slow = true;
    rig.tapAll({"del", "0", "btn_yes", "btn_yes"});
    rig.network.slow = false;
    rig.run(50ms);
    rig.tapAll({"btn_yes", "btn_cancel"});
    rig.run(600ms);
    EXPECT_THAT(rig.network.urls("/api/invite/"),
                ElementsAre("http://game.test/api/invite/add/?uid=device-1&invite_id=12345678",
                            "http://game.test/api/invite/add/?uid=device-1&invite_id=12345670"));
    EXPECT_EQ(rig.pp(), 2000);
    EXPECT_EQ(rig.repairFlag(), RepairFlag::invited);
    EXPECT_THAT(rig.network.urls("/api/repair/reset/"), SizeIs(1));
    EXPECT_FALSE(rig.shown("bg"));
}

TEST(FirstStart, TheRestoreQuestionTakesOneAnswerOnly) {
    for (const auto& [first, request] :
         {std::pair{"btn_yes", "/api/repair/?"}, {"btn_no", "/api/repair/reset/"}}) {
        Launch rig({.player = Player::newcomer});
        rig.reachTitle();
        rig.network.slow = true;
        rig.tapAll({"btn_cancel", first, "btn_yes", "btn_no"});
        EXPECT_THAT(rig.network.urls("/api/repair/"), ElementsAre(HasSubstr(request)));
    }
}

TEST(FirstStart, ARefusalThatCannotBeStoredLeavesTheServersCopy) {
    Launch rig({.player = Player::newcomer});
    rig.reachTitle();
    rig.refuseWrites("UPDATE ON config2");
    rig.tapAll({"btn_cancel", "btn_no"});
    EXPECT_THAT(rig.network.urls("/api/repair/"), IsEmpty());
}

TEST(FirstStart, IsAskedAgainAfterAFailedRestore) {
    Launch rig({.player = Player::newcomer});
    rig.reachTitle();
    rig.network.answer("/api/repair/", R"({"point": 5, "play_point": 6})");
    rig.refuseWrites("UPDATE ON play_point");
    rig.tapAll({"btn_cancel", "btn_yes"});
    EXPECT_TRUE(rig.sees("Repair failed."));
    EXPECT_EQ(rig.db().getPoint().point, 0);
    rig.run(5400ms);
    EXPECT_FALSE(rig.shown("bg"));
    rig.open(Page::top);
    EXPECT_TRUE(rig.sees("Welcome to KESTAN2"));
}

TEST(FirstStart, AFailedRestoreBlamesTheNetworkOnlyWhenItIsToBlame) {
    const struct {
        HttpResponse answer;
        const char* refused;
        Localised says;
    } cases[] = {
        {{.isError = true}, "", checkNetwork},
        {{.isError = true, .tooLarge = true}, "", {"too large", "大きすぎて"}},
        {{false, 200, R"({"point": 1e30})"}, "", {"could not be read", "読み取れません"}},
        {{false, 200, R"({"point": 5})"}, "UPDATE ON point", {"could not be saved", "保存できませんでした"}},
    };
    for (const auto& [answer, refused, says] : cases) {
        for (const Language language : {Language::en, Language::ja}) {
            SCOPED_TRACE(says.en);
            Launch rig({.player = Player::newcomer, .language = language});
            rig.reachTitle();
            rig.network.answers["/api/repair/"] = answer;
            if (*refused) rig.refuseWrites(refused);
            rig.tapAll({"btn_cancel", "btn_yes"});
            EXPECT_TRUE(rig.sees(says.in(language)));
            EXPECT_EQ(rig.sees(checkNetwork.in(language)), says.en == checkNetwork.en);
        }
    }
}

TEST(StartUp, TheVersionAnswerDecidesWhetherTheStepsRun) {
    const struct {
        const char* platform;
        HttpResponse answer;
        bool asks, stepsRun;
    } cases[] = {{"Android", {false, 200, "150"}, true, true},
                 {"Win", {false, 200, "soon"}, true, true},
                 {"Android", {false, 200, "151\n"}, true, false},
                 {"Android", {false, 500, "1"}, true, false},
                 {"iPhone OS", {false, 200, "151"}, false, true}};
    for (const auto& [platform, answer, asks, stepsRun] : cases) {
        SCOPED_TRACE(platform + (" " + answer.body));
        Launch rig(on(platform));
        rig.network.answers["/api/version/"] = answer;
        rig.reachTitle();
        EXPECT_EQ(rig.network.urls("http://game.test/api/version/?uid=device-1").size(), asks);
        EXPECT_EQ(rig.db().getConfig().starting_count, stepsRun);
        EXPECT_EQ(rig.network.urls("/api/reward/").empty(), !stepsRun || !asks);
    }
}

TEST(StartUp, ALateVersionAnswerShowsOverTheNextScreenAndRewardsPayOnce) {
    Launch rig(on("Android"));
    rig.network.answer("/api/version/", "151");
    rig.network.answer("chkapprove", bothInstalled);
    rig.network.slow = true;
    rig.open(Page::gunlist);
    rig.network.slow = false;
    rig.run(50ms);
    EXPECT_TRUE(rig.sees("New version was found.(ver.151)"));

    rig.network.slow = true;
    rig.tapAll({"btn_ok", "btn_cancel"});
    EXPECT_THAT(rig.phone.openedUrls, SizeIs(1));
    rig.open(Page::top);
    rig.network.slow = false;
    rig.run(50ms);
    EXPECT_THAT(rig.network.urls("chkapprove"), SizeIs(2));
    EXPECT_EQ(rig.pp(), 4000);
    EXPECT_THAT(rig.network.urls("/gain/"),
                ElementsAre("http://reward.test/api/reward/gain/?app=kestan2&dl=ferngrove&device_id=device-1",
                            HasSubstr("&dl=tilecharm&")));
}

TEST(StartUp, AnInstallRewardIsPaidOnceThoughTheRewardApiNeverHearsOfIt) {
    Launch rig;
    rig.network.answer("chkapprove", bothInstalled);
    rig.reachTitle();
    EXPECT_EQ(rig.pp(), 4000);
    for (int start = 0; start < 2; ++start) {
        rig.restart();
        rig.reachTitle();
        EXPECT_EQ(rig.pp(), 4000);
    }
    // Each start tells the reward API again.
    EXPECT_THAT(rig.network.urls("/gain/"), SizeIs(6));
    EXPECT_EQ(rig.network.urls("/gain/").back(),
              "http://reward.test/api/reward/gain/?app=kestan2&dl=tilecharm&device_id=device-1");
}

TEST(StartUp, OnlyTheProductsThatTheGamePromotesArePaidForAndEachOnce) {
    // Each start, the reward API names other products, and the promoted ones spelt otherwise.
    const char* answers[] = {
        R"({"dls": [{"dlName": "ferngrove", "approved": 1, "gain": 0},
                    {"dlName": "otherapp", "approved": 1, "gain": 0}]})",
        R"({"dls": [{"dlName": "Ferngrove", "approved": 1, "gain": 0},
                    {"dlName": "ferngrove ", "approved": 1, "gain": 0}]})",
        R"({"dls": [{"dlName": "ferngrove", "approved": 1, "gain": 0},
                    {"dlName": "new-app-3", "approved": 1, "gain": 0}]})",
        R"({"dls": [{"dlName": "TILECHARM", "approved": 1, "gain": 0},
                    {"dlName": "tilecharm", "approved": 1, "gain": 0}]})"};
    const int paid[] = {2000, 2000, 2000, 4000};
    Launch rig;
    for (int start = 0; start < 4; ++start) {
        SCOPED_TRACE(answers[start]);
        if (start > 0) rig.restart();
        rig.network.answer("chkapprove", answers[start]);
        rig.reachTitle();
        EXPECT_EQ(rig.pp(), paid[start]);
    }
    EXPECT_THAT(
        rig.network.urls("/gain/"),
        ElementsAre(HasSubstr("&dl=ferngrove&"), HasSubstr("&dl=ferngrove&"), HasSubstr("&dl=tilecharm&")));
}

TEST(StartUp, AnInstallRewardIsPaidAndRecordedTogetherOrNotAtAll) {
    for (const char* refused : {"INSERT ON install_reward", "UPDATE ON play_point"}) {
        SCOPED_TRACE(refused);
        Launch rig;
        rig.network.answer("chkapprove", bothInstalled);
        rig.refuseWrites(refused);
        rig.reachTitle();
        EXPECT_EQ(rig.pp(), 0);
        EXPECT_THAT(rig.network.urls("/gain/"), IsEmpty());

        SQLite::Database(rig.documents() / "kestan2.db", SQLite::OPEN_READWRITE).exec("DROP TRIGGER refusal");
        rig.restart();
        rig.reachTitle();
        EXPECT_EQ(rig.pp(), 4000);
        EXPECT_THAT(rig.network.urls("/gain/"), SizeIs(2));
    }
}

TEST(StartUp, ALateVersionAnswerOffersNoRestoreOverAGun) {
    Launch rig({.player = Player::newcomer, .device = {.platformName = "Win"}});
    rig.network.answer("/api/version/", "150");
    rig.network.slow = true;
    rig.open(Page::gunmain, {.gun_id = "g17"});
    rig.network.slow = false;
    rig.run(50ms);
    EXPECT_FALSE(rig.sees("Welcome"));
    rig.open(Page::top);
    EXPECT_TRUE(rig.sees("Welcome"));
}

TEST(StartUp, BothPhonesAreTappedThroughToAGunWithoutAnyServer) {
    for (const char* platform : {"Android", "iPhone OS"}) {
        SCOPED_TRACE(platform);
        Launch rig({.player = Player::newcomer, .settings = {}, .device = {.platformName = platform}});
        rig.nativeModule.downloads = true;
        ASSERT_TRUE(rig.runUntil([&] { return rig.game().page == Page::top; }, 30s));
        rig.run(3s);
        // On Android the welcome waits for a version answer, or else for the next title.
        const bool isAndroid = rig.game().device.isAndroid();
        ASSERT_EQ(rig.sees("Welcome to KESTAN2"), !isAndroid);
        if (!isAndroid) rig.tapAll({"btn_cancel", "btn_no"});
        rig.run(1s);
        rig.tap({400, 400});
        rig.run(2s);
        for (const char* id : {"close", "close_button", "m1911"}) {
            rig.tap(id);
            rig.run(4500ms);
        }
        EXPECT_TRUE(rig.sees("-- KP/PP button --"));
        rig.open(Page::top);
        EXPECT_EQ(rig.sees("Welcome to KESTAN2"), isAndroid);
    }
}

TEST(StartUp, WaitsForAConnection) {
    Launch rig({.settings = {.addresses = {.probeHost = "probe.test"}}});
    rig.network.reachable = false;
    rig.network.answer("/api/invite/point/", R"({"error": 0, "invite_user": 3})");
    rig.reachTitle();
    rig.tap("btn_ok");
    EXPECT_TRUE(rig.sees("Please check a network"));
    EXPECT_THAT(rig.network.requests, IsEmpty());

    rig.network.reachable = true;
    rig.tap("btn_ok");
    rig.run(100ms);
    EXPECT_TRUE(rig.sees("Thanks Friend. Get 6000 PP"));
    EXPECT_EQ(rig.pp(), 6000);
}

TEST(DailyBonus, ThirtyDaysBringEveryPrizeAndThenEnd) {
    Launch rig({.player = Player::beginner, .frame = 100ms});
    rig.db().setConfigInfoId(infos::getNewInfo().InfoId);
    rig.db().addHistory("m1911", "m1911_grip06", false, "");
    for (int day = 1; day <= 31; ++day) {
        rig.open(Page::top);
        rig.tap({400, 400});
        rig.run(5s);
        ASSERT_EQ(bool(rig.shown("bonus_title")), day <= 30);
        if (day <= 30) rig.tap("close");
        rig.run(2s);
        rig.calendar.now += 48h;
    }
    EXPECT_EQ(rig.pp(), 2000 + 2 * 500 + 21 * 100);
    EXPECT_TRUE(rig.db().selectUnlockGun("m2hb") && rig.db().selectUnlockGun("m134"));
    EXPECT_THAT(rig.db().getItem(), SizeIs(4));
    EXPECT_THAT(rig.network.urls("/api/buy/"), SizeIs(3));
    EXPECT_THAT(rig.network.urls("/api/dailybonus/"),
                AllOf(SizeIs(30), Contains(EndsWith("&y=2013&m=4&d=5"))));
}

TEST(DailyBonus, ADayWhosePrizeCannotBeStoredIsNotUsedUp) {
    Launch rig({.player = Player::beginner});
    rig.reachTitle();
    rig.refuseWrites("UPDATE ON play_point");
    rig.tap({400, 400});
    rig.run(1s);
    EXPECT_EQ(rig.game().page, Page::gunlist);
    EXPECT_EQ(rig.db().getPlayDateCount(), 0);
    EXPECT_THAT(rig.network.urls("/set/"), IsEmpty());
}

TEST(DailyBonus, SwipesTurnTheCardsWithinTheThirtyDays) {
    Launch rig;
    rig.calendar.now += 24h;
    rig.reachTitle();
    rig.tap({400, 400});
    rig.run(1500ms);
    const auto swipe = [&](Vec2 by) {
        rig.drag({300, 240}, Vec2{300, 240} + by);
        rig.run(700ms);
        return rig.texts().back();
    };
    EXPECT_EQ(swipe({0, 90}), "M4A1 Dat-sight");
    EXPECT_EQ(swipe({110, 110}), "M4A1 Dat-sight");
    EXPECT_EQ(swipe({0, 110}), "PP +2000");
    EXPECT_EQ(swipe({0, 110}), "PP +2000");
    EXPECT_EQ(swipe({0, -110}), "M4A1 Dat-sight");
}

TEST(TapCodes, ATitleTakesOneCodeAndTheMonitorOutlivesIt) {
    Launch rig;
    rig.reachTitle();
    rig.tapZones("33123311");
    EXPECT_FALSE(rig.shown("btn_send"));
    EXPECT_EQ(rig.game().page, Page::top);

    rig.open(Page::top);
    rig.tapZones("3231");
    rig.open(Page::top);
    EXPECT_THAT(rig.texts(), Contains("Mem: 1536"));
    rig.tapZones("3231");
    EXPECT_FALSE(rig.sees("Mem: "));
}

TEST(PromotionCode, SendsWhatWasSubmittedAndCreditsEvenAfterLeaving) {
    Launch rig;
    rig.reachTitle();
    rig.tapZones("3311");
    rig.network.answer("/api/promotion/", R"({"error": 1})");
    rig.send(Typed{"4x2"});
    rig.tap("btn_send");
    rig.type("");
    rig.tap("btn_send");
    EXPECT_TRUE(rig.sees("該当のコードはありません"));

    rig.network.answer("/api/promotion/", R"({"error": 0})");
    rig.network.slow = true;
    rig.send(KeyPress{Key::backspace});
    rig.type("7");
    rig.tapAll({"btn_send", "head_back"});
    rig.run(1s);
    rig.network.slow = false;
    rig.run(50ms);
    EXPECT_THAT(rig.network.urls("promotion"),
                ElementsAre(EndsWith("?uid=device-1&p_code=42"), EndsWith("=47")));
    EXPECT_EQ(rig.db().getPoint().point, 2000);
    EXPECT_THAT(rig.network.urls("/api/point/"), IsEmpty());
    EXPECT_TRUE(rig.shown("secret_comm_1"));
    EXPECT_EQ(rig.game().topCount, 1);
}

}  // namespace
}  // namespace kestan2
