#include <fmt/format.h>

#include "online/match_protocol.h"
#include "services/services.h"
#include "support/marksman.h"
#include "support/scripted_match.h"

namespace kestan2::range {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;

// "win lose dis draw".
std::string recordOf(Rig& rig) {
    const IssueRow row = rig.db().getIssue();
    return fmt::format("{} {} {} {}", row.win, row.lose, row.dis, row.draw);
}

bool isBackAtGun(Rig& rig, Millis limit = 3s) {
    return rig.runUntil([&] { return rig.game().page == Page::gunmain; }, limit);
}

// Who holds the marksman is made before the match, which takes the marksman's gun to the range.
struct WithMarksman {
    std::optional<Marksman> player;
};

// ANN plays the M4A1 with a sight and a suppressor.
struct ScriptedMatch : WithMarksman, kestan2::ScriptedMatch {
    explicit ScriptedMatch(Stage stage, RigOptions options = {})
        : kestan2::ScriptedMatch(stage, std::move(options), [this](Rig& rig) {
              player.emplace(rig, "m4a1", std::vector<std::string>{"m4a1_module_upper_b06", "m4a1_muzzle01"});
          }) {}
};

using enum ScriptedMatch::Stage;

TEST(Match, SpeaksTheProtocolFromLoginToScore) {
    ScriptedMatch match(waiting);
    Rig& rig = match.rig;
    snapshot(rig, "waiting");
    EXPECT_THAT(rig.network.urls("select_udp"),
                ElementsAre("http://game.test/api/select_udp_server/?country=JP&connect=true"));
    EXPECT_THAT(match.sentTo(match.lobby()), ElementsAre("CONNECT:DID-ann:2:3:5:4:dummy"));
    EXPECT_THAT(match.fromLobby("CONNECT:OK:DID-ann"), ElementsAre("FREE_USER_RANDOM:DID-ann:dummy"));
    EXPECT_THAT(match.fromLobby("FREE_USER_RANDOM:OK:DID-ann:DID-bob"),
                ElementsAre("NEW_GROUP:DID-ann:dummy"));
    EXPECT_THAT(match.fromLobby("NEW_GROUP:OK:DID-eve:G6"), IsEmpty());
    EXPECT_THAT(match.fromLobby("NEW_GROUP:OK:DID-ann:G7"),
                ElementsAre("INVITE_USER:DID-ann:G7:DID-bob:dummy"));
    match.fromLobby("INVITE_USER:OK:DID-eve:G6:DID-bob:evil.test:1");
    match.fromLobby("INVITE_USER:OK:DID-ann:G7:DID-bob:node.test:6000");
    EXPECT_EQ(match.node().host, "node.test");
    EXPECT_THAT(
        match.sentTo(match.node()),
        ElementsAre("JOIN_GROUP:DID-ann:G7:ANN%2B1:JP:COLT+M4A1%40m4a1:2:3:4:true:5%2E56x45mm+NATO:5:dummy"));

    const std::string picture = assetBytes(rig, "guns_images/m4a1/m4a1_thumb.jpg");
    const auto pieces =
        match.fromNode({"JOIN_GROUP:OK:DID-bob:G7:BOB:FR:GLOCK+17%40g17:7:8:10:true:9x19mm:1"});
    ASSERT_EQ(pieces.size(), (picture.size() + 511) / 512);
    EXPECT_EQ(pieces[1],
              fmt::format("IMG:DID-ann:PARTIAL:{}:2:512:{}", pieces.size(), picture.substr(512, 512)));
    match.fromNode({"IMG:DID-bob:" + assetBytes(rig, "guns_images/g17/g17_thumb.jpg")});
    EXPECT_TRUE(rig.shown("waiting_cancel"));
    match.fromNode({"IMG:DID-ann:" + picture, "IMG:DID-ann:" + picture});
    rig.run(2s);
    snapshot(rig, "ready");
    EXPECT_EQ(rig.phone.vibrations, 1);
    EXPECT_THAT(rig.texts(),
                IsSupersetOf({"ANN+1", "Japan", "2 win : 3 lose : 5 draw", " 4 out", "BOB", "France",
                              "GLOCK 17 / 9x19mm", "7 win : 8 lose : 1  draw", "10 out"}));
    EXPECT_EQ(rig.shown("readyDisconnectOpp").color(), (Color{255, 200, 0}));
    EXPECT_TRUE(rig.seesImage("opponent_gun.jpg"));

    rig.tap("readyBtnOff");
    EXPECT_THAT(match.sentTo(match.node()), ElementsAre("READY:DID-ann:READY:dummy"));
    match.fromNode({"READY:OK:DID-bob", "READY:OK:DID-eve"});
    EXPECT_FALSE(rig.shown("readyBtnOn"));
    rig.heard();
    match.fromNode({"READY:OK:DID-ann", "READY:OK:DID-ann"});
    rig.tap("ready_cancel");
    rig.run(7700ms);
    EXPECT_EQ(std::ranges::count(rig.heard(), "multi_count"), 5);

    match.fromNode({"COUNT_DOWN:OK:120", "NEW_TARGET:OK:T1:TARGET_TYPE_04:HIGH",
                    "NEW_TARGET:OK:T2:TARGET_TYPE_06:NORMAL"});
    rig.run(1s);
    rig.tap("switch");
    match.player->shootAt(4);
    match.player->shootAt(2);
    rig.tap("reloadBtn");
    EXPECT_THAT(
        match.sentTo(match.node()),
        ElementsAre("EMPTY_SHOT:DID-ann:0:0:dummy",
                    MatchesRegex("HIT_SHOT:DID-ann:3[0-2][0-9.]+:2[3-5][0-9.]+:T1:(BODY|HEAD):HIGH:dummy"),
                    "EMPTY_SHOT:DID-ann:0:0:dummy",
                    MatchesRegex("SHOT:DID-ann:2[0-9.]+:3[0-9.]+:middle:dummy"),
                    "MAGAGINE_CHANGE_BEGAN:DID-ann:dummy"));
    EXPECT_EQ(rig.shown("scoreNum.sp").text(), "0") << "A hit counts only when the node has passed it on.";
    const std::vector<std::string> refused = relayed(match.sentTo(match.node()), "HIT_SHOT", "NG");

    // BOB has taken T1 first, and ANN has fired at neither T2 nor T3.
    rig.heard();
    match.fromNode({refused.at(0), "HIT_SHOT:OK:DID-bob:365:250:T2:BODY:NORMAL",
                    "HIT_SHOT:OK:DID-ann:365:250:T2:BODY:NORMAL", "EMPTY_SHOT:OK:DID-bob:0:0",
                    "EMPTY_SHOT:OK:DID-eve:0:0", "NEW_TARGET:OK:T3:TARGET_TYPE_00:NORMAL",
                    "HIT_SHOT:OK:DID-ann:150:260:T3:BODY:NORMAL",
                    "HIT_SHOT:OK:DID-ann:150:260:T9:HEAD:HIGH"});
    rig.run(600ms);
    snapshot(rig, "match");
    EXPECT_EQ(std::ranges::count(rig.heard(), "fire_silence_opp"), 1);
    EXPECT_EQ(rig.shown("scoreNum.np_opp").text(), "1");
    EXPECT_EQ(rig.shown("scoreNum.np").text(), "0");
    EXPECT_EQ(rig.shown("scoreNum.sp").text(), "0");
    EXPECT_THAT(match.fromNode({"COUNT_DOWN:OK:-1", "COUNT_DOWN:OK:1", "COUNT_DOWN:OK:0"}),
                ElementsAre("SCORE:DID-ann:0@0:dummy", "SCORE_DETAIL:DID-ann:0:0:0:0:2:0:0:0:dummy"));
}

TEST(Match, TheOutcomeIsRecordedOnceAndPaidByItsRate) {
    for (const Language language : {Language::en, Language::ja}) {
        ScriptedMatch match(ready, {.language = language});
        Rig& rig = match.rig;
        match.fromNode({"READY:OK:DID-bob", "READY:OK:DID-ann"});
        rig.run(2200ms);
        snapshot(rig, "countdown_" + languageCode(language));
        rig.run(5500ms);
        std::vector<std::string> targets;
        for (int target = 0; target < 13; ++target) {
            targets.push_back(fmt::format("NEW_TARGET:OK:T{0}:TARGET_TYPE_{0:02}:NORMAL", target));
        }
        match.fromNode(targets);
        rig.run(1s);
        for (int target = 0; target < 13; ++target) match.player->shootAt(target);
        match.fromNode(relayed(match.sentTo(match.node()), "HIT_SHOT"));
        rig.run(1s);
        const int before = rig.db().getPlayPoint().point;
        const std::string score =
            relayed(match.fromNode({"SCORE:OK:DID-bob:7499.5@31", "COUNT_DOWN:OK:0"}), "SCORE").at(0);
        match.fromNode({"SCORE:OK:DID-eve:99999@1", score, "SCORE_DETAIL:OK:DID-bob:4:3:2:1:19:31:6:7499.5",
                        "SCORE:OK:DID-bob:99999@1", score, "DISCONNECT:OK:DID-bob"});
        rig.run(4500ms);
        snapshot(rig, "unlock_" + languageCode(language));
        EXPECT_TRUE(
            rig.sees(language == Language::ja ? "H&K HK416 をアンロックしました" : "H&K HK416 is unlocked."));
        rig.tap("btn_close_online_unlocked");
        rig.run(1600ms);
        snapshot(rig, "match_board_" + languageCode(language));
        EXPECT_TRUE(rig.seesImage("range_mt_win.png"));
        EXPECT_THAT(rig.texts(),
                    IsSupersetOf({"12 / 0", "13", "92 %", "11575", "PLAY POINT (400%)", "20 PP", "4 / 3",
                                  "2 / 1", "31 %", "7500", "PLAY POINT (50%)", "2 PP"}));
        EXPECT_EQ(rig.db().getPlayPoint().point, before + 20);
        rig.tap("btn_close");
        EXPECT_TRUE(isBackAtGun(rig));
        EXPECT_EQ(recordOf(rig), "3 3 4 5");
        EXPECT_TRUE(rig.db().selectUnlockGun("hk416"));
        EXPECT_THAT(rig.network.urls("unlock"), IsEmpty());
    }
}

TEST(Match, ALostLastSecondAndALateScoreStillEndInABoardButInNoRecord) {
    ScriptedMatch match(playing);
    match.fromNode({"COUNT_DOWN:OK:1", "SCORE:OK:DID-bob:9000@0"});
    match.rig.run(20s);
    match.fromNode({"SCORE:OK:DID-ann:0@0"});
    EXPECT_TRUE(match.rig.seesImage("range_mt_win.png"));
    EXPECT_EQ(match.rig.shown("ppNumOpp").text(), "0 PP");
    match.rig.tap("btn_close");
    EXPECT_TRUE(isBackAtGun(match.rig));
    EXPECT_EQ(recordOf(match.rig), "2 3 4 5");
}

TEST(Match, TheRunningTargetScoresForEachHitButNotForADoubledOne) {
    ScriptedMatch match(playing);
    const std::string hit = "HIT_SHOT:OK:DID-bob:155:100:T1:BODY:NORMAL";
    match.fromNode(
        {"NEW_TARGET:OK:T1:TARGET_TYPE_13:NORMAL", hit, "HIT_SHOT:OK:DID-bob:160:99:T1:BODY:NORMAL", hit});
    match.rig.run(1s);
    EXPECT_EQ(match.rig.shown("scoreNum.np_opp").text(), "2");
}

// The node passes every hit on, so it could name the player for any target that is up.
TEST(Match, OnlyAHitThatThePlayerHasFiredCountsAndOnlyOnce) {
    ScriptedMatch match(playing);
    Rig& rig = match.rig;
    const int points = rig.db().getPlayPoint().point;
    std::vector<std::string> forged;
    for (int target = 0; target < 14; ++target) {
        forged.push_back(fmt::format("NEW_TARGET:OK:T{0}:TARGET_TYPE_{0:02}:HIGH", target));
        for (int copy = 0; copy < 3; ++copy) {
            forged.push_back(fmt::format("HIT_SHOT:OK:DID-ann:{}:250:T{}:HEAD:HIGH", 100 + copy, target));
        }
    }
    match.fromNode(forged);
    rig.run(1s);
    EXPECT_EQ(rig.shown("scoreNum.sp").text(), "0");
    EXPECT_EQ(rig.db().getPlayPoint().point, points);

    match.player->shootAt(4);
    const std::vector<std::string> hit = relayed(match.sentTo(match.node()), "HIT_SHOT");
    ASSERT_THAT(hit, ElementsAre(MatchesRegex("HIT_SHOT:OK:DID-ann:[0-9.]+:[0-9.]+:T4:(HEAD|BODY):HIGH")));
    const bool isHead = hit[0].find(":HEAD:") != std::string::npos;
    const std::string otherPart =
        replaced(hit[0], isHead ? ":HEAD:" : ":BODY:", isHead ? ":BODY:" : ":HEAD:");
    match.fromNode({otherPart, replaced(hit[0], ":T4:", ":T5:"), hit[0], hit[0],
                    "HIT_SHOT:OK:DID-bob:1:1:T5:BODY:HIGH"});
    rig.run(1s);
    EXPECT_EQ(rig.shown("scoreNum.sp").text(), "1");
    EXPECT_EQ(rig.shown("scoreNum.sp_opp").text(), "1");
    const int bonus = rig.db().getPlayPoint().point - points;
    EXPECT_TRUE(isHead ? bonus >= 8 && bonus <= 16 : bonus >= 2 && bonus <= 4) << bonus;
    EXPECT_THAT(match.fromNode({"COUNT_DOWN:OK:0"}),
                Contains(fmt::format("SCORE_DETAIL:DID-ann:0:0:1:{}:1:100:{}:{}:dummy", isHead ? 1 : 0, bonus,
                                     2970 + 1485 * bonus)));
}

// A red target always pays a bonus, but not for a hit that the node passes on too late.
TEST(Match, AHitConfirmedAfterTimeUpOrUnderTheBoardPaysNoBonus) {
    for (const Millis late : {Millis(0), Millis(15s)}) {
        SCOPED_TRACE(late.count());
        ScriptedMatch match(playing);
        Rig& rig = match.rig;
        match.fromNode({"NEW_TARGET:OK:T4:TARGET_TYPE_04:HIGH"});
        rig.run(1s);
        match.player->shootAt(4);
        const std::vector<std::string> hit = relayed(match.sentTo(match.node()), "HIT_SHOT");
        ASSERT_THAT(hit, testing::SizeIs(1));
        const int points = rig.db().getPlayPoint().point;
        match.fromNode({"COUNT_DOWN:OK:0"});
        rig.run(late);
        ASSERT_EQ(rig.seesImage("range_mt_win.png"), late > 0ms);
        match.fromNode(hit);
        rig.run(1s);
        EXPECT_EQ(rig.db().getPlayPoint().point, points);
    }
}

TEST(Match, AnOutcomeThatCannotBeStoredIsNeitherShownNorPaid) {
    for (const auto& [language, words] :
         {std::pair{Language::en, "The result of the match could not be saved."},
          {Language::ja, "対戦結果を保存できませんでした"}}) {
        ScriptedMatch match(playing, {.language = language});
        Rig& rig = match.rig;
        match.fromNode({"NEW_TARGET:OK:T4:TARGET_TYPE_04:HIGH"});
        rig.run(1s);
        match.player->shootAt(4);
        match.fromNode(relayed(match.sentTo(match.node()), "HIT_SHOT"));
        rig.run(1s);
        const int points = rig.db().getPlayPoint().point;
        rig.refuseWrites("UPDATE ON issue");
        const std::string score = relayed(match.fromNode({"COUNT_DOWN:OK:0"}), "SCORE").at(0);
        match.fromNode({score, "SCORE:OK:DID-bob:0@0"});
        rig.run(4500ms);
        snapshot(rig, "match_not_stored_" + languageCode(language));
        EXPECT_TRUE(rig.sees(words));
        EXPECT_FALSE(rig.seesImage("range_mt_win.png"));
        EXPECT_THAT(rig.texts(), testing::Not(Contains(HasSubstr("PLAY POINT"))));
        EXPECT_EQ(rig.db().getPlayPoint().point, points);
        rig.tap("btn_close");
        rig.run(500ms);
        rig.tap("btn_close");
        EXPECT_TRUE(isBackAtGun(rig));
        EXPECT_EQ(recordOf(rig), "2 3 4 5");
        EXPECT_EQ(rig.db().getPlayPoint().point, points);
    }
}

TEST(Match, TheOpponentsCardHoldsNoMoreThanARecordAndANicknameCan) {
    ScriptedMatch match(joining);
    Rig& rig = match.rig;
    // Bell, next line, soft hyphen, zero width space and right-to-left override: 300 characters.
    std::string nickname = "EVE";
    for (int five = 0; five < 60; ++five) nickname += "%07%C2%85%C2%AD%E2%80%8B%E2%80%AE";
    nickname += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    match.meet(nickname + ":FR:GLOCK+17%40g17:-5:1000000000:-7:false:9x19mm:999999999",
               assetBytes(rig, "guns_images/g17/g17_thumb.jpg"));
    rig.run(2s);
    snapshot(rig, "strange_card");
    EXPECT_THAT(rig.texts(),
                IsSupersetOf({"EVEABCDEFGHIJKL", "0 win : 999999 lose : 999999  draw", "0 out"}));
}

TEST(Match, RefusalsAndTimeOutsAreExplained) {
    const std::string self = "FREE_USER_RANDOM:OK:DID-ann:DID-ann";
    const struct {
        ScriptedMatch::Stage stage;
        std::vector<std::string> fromLobby;
        Millis wait;
        const char* message;
        bool returnsByItself;
    } cases[] = {
        {waiting, {"CONNECT:NG:DID-ann"}, 0s, "Could not connect. (000)", true},
        {waiting, {}, 15s, "Could not connect. (000)", true},
        {connected, std::vector(10, self), 0s, "Could not connect with other user. (001)", false},
        {connected, {"FREE_USER_RANDOM:NG:DID-ann:"}, 0s, "Could not connect with other user. (002)", false},
        {connected,
         {"FREE_USER_RANDOM:OK:DID-ann:DID-bob", "NEW_GROUP:NG::"},
         0s,
         "Could not make group.",
         true},
        {connected, {"INVITE_USER:NG:DID-ann:G7:DID-bob::"}, 0s, "Could not unable to join the group.", true},
        {joining, {}, 30s, "Could not connect. (003)", true},
        {joining, {"FORCE_DISCONNECT:OK"}, 0s, "*** Opponent was disconnected. ***", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        ScriptedMatch match(each.stage, {.frame = 50ms});
        match.rig.run(each.wait - 1s);
        for (const std::string& datagram : each.fromLobby) {
            EXPECT_FALSE(match.rig.shown("cancel_online_btn"));
            match.fromLobby(datagram);
        }
        match.rig.run(1s);
        EXPECT_THAT(match.rig.texts(), Contains(each.message));
        EXPECT_EQ(isBackAtGun(match.rig, 183s), each.returnsByItself);
        EXPECT_EQ(recordOf(match.rig), "2 3 4 5");
    }
}

TEST(Match, NobodyWaitsForEver) {
    ScriptedMatch alone(connected);
    EXPECT_THAT(alone.fromLobby("FREE_USER_RANDOM:OK:DID-ann:NONE"), IsEmpty());
    alone.rig.run(180s);
    EXPECT_EQ(alone.rig.shown("waitingText2").text(), "0");
    EXPECT_TRUE(isBackAtGun(alone.rig, 1500ms));
    EXPECT_THAT(alone.sentTo(alone.lobby()), ElementsAre("DISCONNECT:DID-ann:dummy"));

    ScriptedMatch kept(ready);
    kept.rig.tap("readyBtnOff");
    kept.rig.run(45s);
    EXPECT_THAT(kept.sentTo(kept.node()), ElementsAre("READY:DID-ann:READY:dummy"));
    kept.rig.run(1100ms);
    EXPECT_THAT(kept.sentTo(kept.node()), Contains("READY:DID-ann:NOTREADY:dummy"));
}

TEST(Match, OnlyLeavingARunningMatchMarksTheRecord) {
    const struct {
        ScriptedMatch::Stage stage;
        const char* button;
        const char* record;
    } cases[] = {{waiting, "waiting_cancel", "2 3 4 5"},
                 {ready, "ready_cancel", "2 3 4 5"},
                 {playing, "menu_return", "2 3 5 5"},
                 {timeUp, "menu_return", "2 3 4 5"}};
    for (const auto& each : cases) {
        ScriptedMatch match(each.stage);
        match.rig.tap(each.button);
        EXPECT_TRUE(isBackAtGun(match.rig));
        match.rig.run(100ms);
        EXPECT_EQ(recordOf(match.rig), each.record);
        for (const auto& peer : match.rig.network.peers) EXPECT_FALSE(peer->isOpen) << each.button;
    }

    ScriptedMatch closed(playing);
    closed.rig.restart();
    EXPECT_THAT(closed.sentTo(closed.node()), Contains("DISCONNECT:DID-ann:dummy"));
    EXPECT_EQ(recordOf(closed.rig), "2 3 4 5");
}

TEST(Match, ADisconnectionEndsTheCountdown) {
    ScriptedMatch match(countdown, {.language = Language::ja});
    match.fromNode({"DISCONNECT:OK:DID-eve", "DISCONNECT:OK:DID-ann"});
    EXPECT_FALSE(match.rig.shown("cancel_online_btn"));
    match.fromNode({"DISCONNECT:OK:DID-bob", "COUNT_DOWN:OK:0"});
    match.rig.heard();
    match.rig.run(20s);
    snapshot(match.rig, "disconnected");
    EXPECT_TRUE(match.rig.sees("対戦相手がログアウトしました"));
    EXPECT_THAT(match.rig.heard(), IsEmpty());
    match.rig.tap("cancel_online_btn");
    EXPECT_TRUE(isBackAtGun(match.rig));
    EXPECT_EQ(recordOf(match.rig), "2 3 4 5");
}

TEST(Match, AStrangeCardOrPictureFallsBack) {
    Rig rig;
    const std::string jpeg = assetBytes(rig, "guns_images/g17/g17_thumb.jpg");
    std::string huge = jpeg;
    huge.replace(huge.find("\xff\xc0") + 5, 4, "\x1f\x01\x1f\x01");
    const struct {
        std::string gun, picture, fallback;
    } cases[] = {{"PHASER%40phaser", "", "m4a1"},
                 {"AK%40ak47", assetBytes(rig, "shared/images/toast.png"), "ak47"},
                 {"X%40..%2F..%2Fg17", jpeg.substr(0, jpeg.size() / 2), "m4a1"},
                 {"NAMELESS", "\xff\xd8\xff\xd9", "m4a1"},
                 {"PPK+%40+ppk", huge, "ppk"}};
    for (const auto& each : cases) {
        ScriptedMatch match(joining);
        match.meet(std::string(5000, 'W') + "%0A%FF:../toast:" + each.gun + ":0:0:0:true:%00:0",
                   each.picture);
        match.rig.run(1s);
        EXPECT_EQ(match.rig.shown("oppGunImage").imagePath(), Utils::stockThumbnail(each.fallback));
        EXPECT_TRUE(match.rig.seesImage("national_flag/NONE.png"));
        match.fromNode({"READY:OK:DID-bob", "READY:OK:DID-ann", "EMPTY_SHOT:OK:DID-bob:0:0"});
        EXPECT_THAT(match.rig.audio.played.back().file, HasSubstr(each.fallback + "/fire_silence_opp"));
    }
}

TEST(Match, AnIPhoneShowsHowManyAreOnlineUntilThePlayerChooses) {
    Rig rig({.language = Language::ja, .device = {.platformName = "iPhone OS", .id = "ann"}});
    rig.network.answer("select_udp_server", "lobby.test:5003");
    Marksman player(rig, "m9");
    rig.run(3s);
    FakePeer& lobby = *rig.network.peers.at(0);
    EXPECT_THAT(written(rig, lobby.sent), ElementsAre("ALL_USERS_COUNT:DID-ann:dummy"));
    lobby.inbox = {"ALL_USERS_COUNT:OK:1234",
                   spoken(rig, "INVITE_USER:OK:DID-bob:G7:DID-ann:node.test:6000")};
    rig.run(100ms);
    snapshot(rig, "user_count");
    EXPECT_EQ(rig.shown("startText3").text(), "1234");
    player.startPractice();
    rig.run(10s);
    EXPECT_EQ(rig.network.peers.size(), 1u);
    EXPECT_FALSE(lobby.isOpen);
}

TEST(Match, NoMatchBeginsBehindTheDisconnectWindow) {
    Rig rig({.device = {.platformName = "iPhone OS", .id = "ann"}});
    rig.db().setProfile("ANN", "", "");
    rig.network.answer("select_udp_server", "lobby.test:5003");
    Marksman player(rig, "m9");
    rig.run(3s);
    rig.network.slow = true;
    rig.tap("start_online_yes");
    rig.network.peers.at(0)->inbox = {"FORCE_DISCONNECT:OK"};
    rig.run(100ms);
    rig.network.slow = false;
    rig.run(100ms);
    EXPECT_EQ(rig.network.peers.size(), 1u);
    rig.tap("cancel_online_btn");
    EXPECT_TRUE(isBackAtGun(rig));
}

// Plays a match that ANN loses through a network that loses, doubles, reorders and garbles.
TEST(Match, ABadNetworkNeverTrapsThePlayerOrFalsifiesTheRecord) {
    const std::vector<std::string> lobbySays{"CONNECT:OK:DID-ann", "FREE_USER_RANDOM:OK:DID-ann:DID-bob",
                                             "NEW_GROUP:OK:DID-ann:G7",
                                             "INVITE_USER:OK:DID-ann:G7:DID-bob:node.test:6000"};
    const std::vector<std::string> nodeSays{"JOIN_GROUP:OK:DID-bob:G7:BOB:FR:G%40g17:7:8:9:false:A:1",
                                            "IMG:DID-ann:x",
                                            "IMG:DID-bob:\xff\xd8x",
                                            "READY:OK:DID-bob",
                                            "READY:OK:DID-ann",
                                            "COUNT_DOWN:OK:9",
                                            "NEW_TARGET:OK:T1:TARGET_TYPE_13:HIGH",
                                            "HIT_SHOT:OK:DID-bob:1e9:-1e9:T1:HEAD:HIGH",
                                            "SHOT:OK:DID-bob:5:5:far",
                                            "COUNT_DOWN:OK:1",
                                            "COUNT_DOWN:OK:0",
                                            "SCORE:OK:DID-ann:0@0",
                                            "SCORE:OK:DID-bob:900@9",
                                            "SCORE_DETAIL:OK:DID-ann:0:0:0:0:0:0:0:0",
                                            "SCORE_DETAIL:OK:DID-bob:1:1:1:1:1:9:1:900"};
    std::set<std::string> records;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        ScriptedMatch match(waiting, {.frame = 100ms});
        Rig& rig = match.rig;
        const auto anyOf = [&](const auto& texts) { return texts[random.bits() % texts.size()]; };
        const auto deliver = [&](std::size_t link, const std::vector<std::string>& script) {
            for (const std::string& datagram : script) {
                if (link >= rig.network.peers.size()) return;
                auto& inbox = rig.network.peers[link]->inbox;
                if (random.between(1, 12) > 1) inbox.push_back(spoken(rig, datagram));
                if (random.between(1, 3) == 1) inbox.push_back(spoken(rig, datagram));
                if (random.between(1, 3) == 1) inbox.push_back(spoken(rig, anyOf(script)));
                // A random byte in place of the rest, after which no number is left that could be true.
                std::string garbled = spoken(rig, anyOf(link == 0 ? lobbySays : nodeSays));
                inbox.push_back(garbled.substr(0, random.bits() % garbled.size()) +
                                static_cast<char>(random.between(128, 255)));
                rig.run(2s);
            }
        };
        deliver(0, lobbySays);
        deliver(1, nodeSays);
        rig.run(30s);

        const auto ways = {"cancel_online_btn", "waiting_cancel", "ready_cancel", "btn_close", "menu_return"};
        const std::string way =
            *std::ranges::find_if(ways, [&](const char* id) { return bool(rig.shown(id)); });
        rig.tap(way);
        EXPECT_TRUE(isBackAtGun(rig)) << way;
        if (way != "menu_return") records.insert(recordOf(rig));
    }
    EXPECT_THAT(records, ElementsAre("2 3 4 5", "2 4 4 5"));
}

// Two whole apps, and the stand-in servers on real sockets between them. The servers keep the apps' time, so
// that a slow machine plays the same match.
class TwoPlayers {
public:
    explicit TwoPlayers(int roundSeconds)
        : services_({.match = {.roundSeconds = roundSeconds, .targetSeconds = 1, .isStepped = true}}),
          ann(optionsFor("ann")),
          bob(optionsFor("bob")) {
        ann.db().setProfile("ANN", "", "");
        bob.db().setProfile("BOB", "", "");
        rifleman.emplace(ann, "m4a1");
        Marksman(bob, "g17");
        for (Rig* rig : {&ann, &bob}) {
            rig->tap("start_online_yes");
            EXPECT_TRUE(rig->runUntil([&] { return bool(rig->shown("waiting_cancel")); }, 120s));
        }
    }

    // Runs the servers and one of the apps.
    bool runUntil(Rig& rig, const std::function<bool()>& condition) {
        return rig.runUntil([&] { return services_.matchServers().step(rig.options.frame), condition(); },
                            40s);
    }

    bool runUntil(const std::function<bool()>& condition) {
        return runUntil(ann, [&] { return bob.run(bob.options.frame), condition(); });
    }

    bool bothShow(const char* id) {
        return runUntil([&] { return ann.shown(id) && bob.shown(id); });
    }

    void start() {
        EXPECT_TRUE(bothShow("readyBtnOff"));
        for (Rig* rig : {&ann, &bob}) rig->tap("readyBtnOff");
        EXPECT_TRUE(bothShow("readyCount"));
        for (Rig* rig : {&ann, &bob}) rig->run(6700ms);
        services_.matchServers().step(6s);
    }

private:
    RigOptions optionsFor(const char* deviceId) const {
        return {.settings = {.addresses = {.gameApiBase = services_.url()}},
                .device = {.id = deviceId},
                .realNetwork = true};
    }

    services::Services services_;

public:
    Rig ann, bob;
    std::optional<Marksman> rifleman;
};

TEST(MatchOverSockets, OneWinsAndUnlocksAGunAndTheOtherLoses) {
    TwoPlayers players(6);
    Rig &ann = players.ann, &bob = players.bob;
    ann.db().setAllIssue(2, 0, 0, 0);
    ASSERT_TRUE(players.bothShow("readyBtnOff"));
    EXPECT_THAT(ann.texts(), IsSupersetOf({"BOB", "GLOCK 17 / 9x19 Parabellum"}));
    EXPECT_THAT(bob.texts(), IsSupersetOf({"ANN", "COLT M4A1 / 5.56x45mm NATO"}));
    EXPECT_EQ(std::filesystem::file_size(bob.documents() / "opponent_gun.jpg"),
              assetBytes(ann, "guns_images/m4a1/m4a1_thumb.jpg").size());
    players.start();

    const auto hits = [](Rig& rig, const std::string& side) {
        return std::stoi(rig.shown("scoreNum.np" + side).text()) +
               std::stoi(rig.shown("scoreNum.sp" + side).text());
    };
    EXPECT_TRUE(players.runUntil([&] {
        const std::vector<int> targets = players.rifleman->standing();
        if (!targets.empty()) players.rifleman->shootAt(targets.front());
        return hits(ann, "") > 0;
    }));
    EXPECT_TRUE(players.runUntil([&] { return hits(bob, "_opp") == hits(ann, ""); }));
    EXPECT_THAT(bob.heard(), Contains("fire_opp"));

    EXPECT_TRUE(players.runUntil(
        [&] { return ann.shown("btn_close_online_unlocked") && bob.seesImage("mt_lose.png"); }));
    EXPECT_EQ(recordOf(ann), "3 0 0 0");
    EXPECT_EQ(recordOf(bob), "0 1 0 0");
    EXPECT_TRUE(ann.db().selectUnlockGun("hk416"));
}

TEST(MatchOverSockets, EqualScoresDraw) {
    TwoPlayers players(1);
    players.start();
    EXPECT_TRUE(players.bothShow("disp_image"));
    for (Rig* rig : {&players.ann, &players.bob}) {
        EXPECT_TRUE(rig->seesImage("range_mt_draw.png"));
        EXPECT_EQ(recordOf(*rig), "0 0 0 1");
    }
}

TEST(MatchOverSockets, ASilentLobbyAndASilentNodeTimeOut) {
    TwoPlayers unheard(1);
    unheard.ann.run(15s);
    EXPECT_TRUE(unheard.ann.sees("Could not connect. (000)"));

    // ANN reads BOB's invitation only when the servers have stopped.
    TwoPlayers invited(1);
    for (Rig* rig : {&invited.ann, &invited.bob}) {
        EXPECT_TRUE(invited.runUntil(*rig, [rig] { return rig->shown("waitingText2").text() == "175"; }));
    }
    invited.ann.run(31s);
    EXPECT_TRUE(invited.ann.sees("Could not connect. (003)"));
    invited.ann.tap("cancel_online_btn");
    EXPECT_TRUE(isBackAtGun(invited.ann));
}

TEST(MatchOverSockets, TheLeaverAloneIsMarked) {
    TwoPlayers players(60);
    players.start();
    players.bob.tap("menu_return");
    EXPECT_TRUE(players.runUntil([&] { return players.ann.sees("Opponent was disconnected"); }));
    players.ann.tap("cancel_online_btn");
    EXPECT_TRUE(isBackAtGun(players.ann));
    EXPECT_EQ(recordOf(players.ann), "0 0 0 0");
    EXPECT_EQ(recordOf(players.bob), "0 0 1 0");
}

}  // namespace
}  // namespace kestan2::range
