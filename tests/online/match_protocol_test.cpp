#include "online/match_protocol.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/random.h"

namespace kestan2::match {
namespace {

using namespace std::string_literals;
using enum MatchCommand;
using enum MatchStatus;
using enum Source;

struct Sample {
    Source source;
    std::string datagram;
    Message message;
};

const Sample samples[] = {
    {lobby, "CONNECT:OK:DID-me", {connect, ok, {.name = "DID-me"}}},
    {lobby, " CONNECT : BUSY\t: DID-me :more", {connect, ng, {.name = "DID-me"}}},
    {lobby, "DISCONNECT:OK:A", {disconnect, ok, {.name = "A"}}},
    {lobby, "FORCE_DISCONNECT:OK", {forceDisconnect}},
    {lobby, "NEW_GROUP:OK:A:g", {newGroup, ok, {.name = "A", .groupId = "g"}}},
    {lobby, "USER_GROUP:OK:A:B:g", {userGroup, ok, {.name = "A", .user = "B", .groupId = "g"}}},
    {lobby, "FREE_USERS:OK:A:", {freeUsers, ok, {.name = "A", .users = {""}}}},
    {lobby, "GROUP_USERS:OK:A:g:A, B", {groupUsers, ok, {.name = "A", .groupId = "g", .users = {"A", "B"}}}},
    {lobby, "ALL_USERS_COUNT:OK:12\n", {allUsersCount, ok, {.count = 12}}},
    {lobby, "FREE_USERS_COUNT:OK:3", {freeUsersCount, ok, {.count = 3}}},
    {lobby, "FREE_USER_RANDOM:OK:A:NONE", {freeUserRandom, ok, {.name = "A", .otherUser = "NONE"}}},
    {lobby,
     "INVITE_USER:OK:A:g:B:node.test:6000",
     {inviteUser, ok, {.name = "A", .user = "B", .groupId = "g", .nodeAddr = "node.test", .nodePort = 6000}}},
    {lobby, "INVITE_USER:NG:A::::", {inviteUser, ng, {.name = "A"}}},
    {node,
     "JOIN_GROUP:OK:B:g:Big+Bo::ACR%40acr:1:2:3:true:5%2E56:4",
     {joinGroup,
      ok,
      {.name = "B",
       .user = "other",
       .groupId = "g",
       .nickNmae = "Big+Bo",
       .country = "NONE",
       .gumName = "ACR%40acr",
       .winCount = 1,
       .loseCount = 2,
       .disconnCount = 3,
       .drawCount = 4,
       .silencer = true,
       .ammo = "5%2E56"}}},
    {node,
     "JOIN_GROUP:NG:DID-me::::::::::",
     {joinGroup, ng, {.name = "DID-me", .user = "myself", .country = "NONE"}}},
    {node,
     "IMG:DID-me: a : \0\xff:"s,
     {img, ok, {.name = "DID-me", .user = "myself", .imgBinary = " a : \0\xff:"s}}},
    {node, "READY:NG:B", {ready, ng, {.name = "B"}}},
    {node, "COUNT_DOWN:OK:-1", {countDown, ok, {.time = -1}}},
    {node,
     "NEW_TARGET:OK:t:TARGET_TYPE_13:HIGH",
     {newTarget, ok, {.targetName = "t", .targetType = 13, .targetCategory = "HIGH"}}},
    {node,
     "SHOT:OK:B:1.5:-2:far",
     {shot, ok, {.name = "B", .targetX = 1.5, .targetY = -2, .distance = "far"}}},
    {node, "EMPTY_SHOT:OK:B:1:2", {emptyShot, ok, {.name = "B", .targetX = 1, .targetY = 2}}},
    {node,
     "HIT_SHOT:NG:B:1:2:t:HEAD:NORMAL",
     {hitShot,
      ng,
      {.name = "B",
       .targetX = 1,
       .targetY = 2,
       .targetName = "t",
       .targetPart = "HEAD",
       .targetCategory = "NORMAL"}}},
    {node, "MAGAGINE_CHANGE_BEGAN:OK:B", {magagineChangeBegan, ok, {.name = "B"}}},
    {node, "MAGAGINE_CHANGE_END:OK:B", {magagineChangeEnd, ok, {.name = "B"}}},
    {node, "SCORE:OK:B:825.5 @ 50", {score, ok, {.name = "B", .score = 825.5, .accuracy = 50}}},
    {node,
     "SCORE_DETAIL:OK:B:1:2:3:4:5:6:7:8.5",
     {scoreDetail,
      ok,
      {.name = "B",
       .score = 8.5,
       .accuracy = 6,
       .noNum = 1,
       .noHdNum = 2,
       .spNum = 3,
       .spHdNum = 4,
       .shotCount = 5,
       .bonus = 7}}},
    {node, "PING:OK:7:1365.25", {ping, ok, {.pingCount = "7", .pingTime = "1365.25"}}},
};

TEST(MatchProtocol, ReadsEveryDatagram) {
    for (const Sample& sample : samples) {
        EXPECT_EQ(parseDatagram(sample.source, sample.datagram, "DID-me"), sample.message) << sample.datagram;
    }
}

TEST(MatchProtocol, DropsWhatIsMalformedOrComesFromTheWrongServer) {
    for (const char* datagram : {"",
                                 ":",
                                 "HELLO:OK:B",
                                 "ready:OK:B",
                                 "FORCE_DISCONNECT",
                                 "READY:OK",
                                 "IMG:B",
                                 "SHOT:OK:B:1:2",
                                 "SHOT:OK:B:nan:2:far",
                                 "SHOT:OK:B::2:far",
                                 "HIT_SHOT:NG:B:1:inf:t:HEAD:HIGH",
                                 "COUNT_DOWN:OK:1e300",
                                 "COUNT_DOWN:OK:3s",
                                 "SCORE:OK:B:825",
                                 "SCORE:OK:B:nan@50",
                                 "SCORE_DETAIL:OK:B:1:2:3:4:5:6:7:1e999",
                                 "NEW_TARGET:OK:t:TARGET_TYPE_14:HIGH",
                                 "NEW_TARGET:OK:t:TARGET_TYPE_-1:HIGH",
                                 "NEW_TARGET:NG:t::HIGH",
                                 "JOIN_GROUP:OK:B:g:Bo:JP:gun:1:2:3:true:ammo",
                                 "JOIN_GROUP:OK:B:g:Bo:JP:gun:many:2:3:true:ammo:4",
                                 "CONNECT:OK:B"}) {
        EXPECT_FALSE(parseDatagram(node, datagram, "DID-me")) << datagram;
    }
    for (const char* datagram : {"INVITE_USER:OK:A:g:B:host:65536", "INVITE_USER:OK:A:g:B:host",
                                 "ALL_USERS_COUNT:OK:x", "COUNT_DOWN:OK:0", "IMG:B:bytes"}) {
        EXPECT_FALSE(parseDatagram(lobby, datagram, "DID-me")) << datagram;
    }
}

TEST(MatchProtocol, GivesOnlyUsableNumbersHoweverADatagramIsMangled) {
    const std::string scraps[] = {":", "@", " ", "-", "nan", "inf", "e99", "99999999999", "\0"s, ""};
    Random random(1);
    const auto below = [&](std::size_t size) { return static_cast<std::size_t>(random.bits() % size); };
    for (int round = 0; round < 50'000; ++round) {
        Sample sample = samples[below(std::size(samples))];
        for (int edits = random.between(1, 3); edits > 0; --edits) {
            sample.datagram.replace(below(sample.datagram.size() + 1), below(4),
                                    scraps[below(std::size(scraps))]);
        }
        const MatchEvent e =
            parseDatagram(sample.source, sample.datagram, "DID-me").value_or(Message{}).event;
        for (const double number :
             {e.time, e.score, e.accuracy, e.bonus, double{e.targetX}, double{e.targetY}}) {
            ASSERT_LE(std::abs(number), 1e9) << sample.datagram;
        }
        ASSERT_TRUE(e.targetType >= 0 && e.targetType <= 13) << sample.datagram;
    }
}

TEST(MatchProtocol, NamesADeviceAlwaysAlikeButNotByItsIdentifier) {
    const std::string id = "0123456789abcdef0123456789abcdef", key = "00112233445566778899aabbccddeeff";
    const std::string name = playerName(id, key);
    EXPECT_THAT(name, testing::MatchesRegex("DID-[0-9a-f]{32}"));
    EXPECT_EQ(name.find(id.substr(0, 8)), name.npos);
    EXPECT_EQ(playerName(id, key), name);
    EXPECT_NE(playerName(id.substr(1), key), name);
    EXPECT_NE(playerName(id, key.substr(1)), name);
    EXPECT_THAT(playerName("", ""), testing::MatchesRegex("DID-[0-9a-f]{32}"));
}

TEST(MatchProtocol, SelectsTheLobbyServer) {
    EXPECT_EQ(selectionPath("", true), "/api/select_udp_server/");
    EXPECT_EQ(selectionPath("", false), "/api/select_udp_server/?connect=true");
    EXPECT_EQ(selectionPath("JP", true), "/api/select_udp_server/?country=JP");
    EXPECT_EQ(selectionPath("JP", false), "/api/select_udp_server/?country=JP&connect=true");

    EXPECT_EQ(parseSelection(" lobby-1.test : 5003\r\n"), (LobbyAddress{"lobby-1.test", 5003}));
    for (const char* answer :
         {"", "busy", "host:", ":5003", "host:0", "host:65536", "host:1:2", "Bad request: 400"}) {
        EXPECT_FALSE(parseSelection(answer)) << answer;
    }
}

}  // namespace
}  // namespace kestan2::match
