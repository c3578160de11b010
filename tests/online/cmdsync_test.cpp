#include "online/cmdsync.h"

#include "online/match_protocol.h"
#include "support/rig.h"

namespace kestan2 {
namespace {

using namespace std::string_literals;
using match::Message;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const IssueRow record{.win = 1, .lose = 2, .dis = 3, .draw = 4};

class MatchClient : public testing::Test {
protected:
    MatchClient() {
        network.answer("select_udp_server", "lobby.test:5100");
        client.endConnectEvent.listen(lifetime.scope(),
                                      [this](bool countOnly) { selections.push_back(countOnly); });
    }

    void frame(Millis time = 16ms) {
        network.poll();
        clock.advance(time);
        clock.endFrame();
    }

    MatchCallback listener() {
        return [this](MatchCommand command, MatchStatus status, const MatchEvent& event) {
            heard.push_back({command, status, event});
        };
    }

    FakePeer& logIn() {
        client.connect(listener(), false, "JP", record);
        frame(0ms);
        return *network.peers.back();
    }

    FakePeer& join(const std::string& host = "node.test", std::uint16_t port = 6000) {
        client.joinGroup(host, port, "g", listener(), {"Big+Bo", "JP", "ACR%40acr", record, true, "5%2E56"});
        frame(0ms);
        return *network.peers.back();
    }

    void deliver(FakePeer& peer, const std::string& datagram) {
        peer.inbox.push_back(spoken(datagram));
        frame(0ms);
    }

    // The tests write the client's name as "DID-me", since "me" is its device identifier.
    std::string spoken(std::string datagram) const {
        if (const auto at = datagram.find("DID-me"); at != datagram.npos) {
            datagram.replace(at, 6, client.getMyName());
        }
        return datagram;
    }

    std::vector<std::string> written(std::vector<std::string> datagrams) const {
        for (std::string& datagram : datagrams) {
            if (const auto at = datagram.find(client.getMyName()); at != datagram.npos) {
                datagram.replace(at, client.getMyName().size(), "DID-me");
            }
        }
        return datagrams;
    }

    Clock clock;
    Lifetime lifetime{clock};
    FakeNetwork network;
    Cmdsync client{
        network, clock, {.gameApiBase = "http://game.test", .lobbyHost = "default.test"}, "me", ""};
    std::vector<Message> heard;
    std::vector<bool> selections;
};

TEST_F(MatchClient, SendsTheLobbyItsDatagramsInOrderAfterTheCallerHasReturned) {
    FakePeer& lobby = logIn();
    EXPECT_THAT(network.urls(),
                ElementsAre("http://game.test/api/select_udp_server/?country=JP&connect=true"));
    EXPECT_THAT(selections, ElementsAre(false));
    EXPECT_EQ(lobby.host, "lobby.test");
    EXPECT_EQ(lobby.port, 5100);

    client.getAllUsersCount();
    client.getFreeUsers();
    client.getFreeUsersCount();
    client.getFreeUserRandom();
    client.newGroup();
    client.getGroupUsers("g");
    client.getUserGroup("B");
    client.inviteUserIntoGroup("g", "B");
    client.setReady();
    client.disconnect();
    client.newGroup();
    EXPECT_THAT(lobby.sent, SizeIs(1));
    frame();
    EXPECT_THAT(
        written(lobby.sent),
        ElementsAre("CONNECT:DID-me:1:2:4:3:dummy", "ALL_USERS_COUNT:DID-me:dummy", "FREE_USERS:DID-me:dummy",
                    "FREE_USERS_COUNT:DID-me:dummy", "FREE_USER_RANDOM:DID-me:dummy",
                    "NEW_GROUP:DID-me:dummy", "GROUP_USERS:DID-me:g:dummy", "USER_GROUP:DID-me:B:dummy",
                    "INVITE_USER:DID-me:g:B:dummy", "DISCONNECT:DID-me:dummy"));
    EXPECT_FALSE(lobby.isOpen);
}

TEST_F(MatchClient, SendsTheNodeItsDatagrams) {
    logIn();
    FakePeer& node = join();
    client.setImage("a:\0"s);
    client.setImage("b:\0"s, 3, 2);
    client.setReady();
    client.setReady(false);
    client.shot(123.4F, -0.00001F, "far");
    client.emptyShot(0, 0);
    client.hitShot(400, 240.5, "t", "HEAD", "HIGH");
    client.magagine_change_began();
    client.magagine_change_end();
    client.score(41745.000000000007, 75);
    client.scoreDetail({1, 2, 3, 4, 5, 6, 7, 825.5});
    deliver(node, "PING:OK:7:1365.25");
    client.disconnect();
    frame();
    EXPECT_THAT(written(node.sent),
                ElementsAre("JOIN_GROUP:DID-me:g:Big+Bo:JP:ACR%40acr:1:2:3:true:5%2E56:4:dummy",
                            "IMG:DID-me:a:\0"s, "IMG:DID-me:PARTIAL:3:2:3:b:\0"s, "READY:DID-me:READY:dummy",
                            "READY:DID-me:NOTREADY:dummy", "SHOT:DID-me:123.4:-0.00001:far:dummy",
                            "EMPTY_SHOT:DID-me:0:0:dummy", "HIT_SHOT:DID-me:400:240.5:t:HEAD:HIGH:dummy",
                            "MAGAGINE_CHANGE_BEGAN:DID-me:dummy", "MAGAGINE_CHANGE_END:DID-me:dummy",
                            "SCORE:DID-me:41745@75:dummy", "SCORE_DETAIL:DID-me:1:2:3:4:5:6:7:825.5:dummy",
                            "PING:DID-me:7:1365.25:dummy", "DISCONNECT:DID-me:dummy"));
}

TEST_F(MatchClient, ReportsALoginThatIsNotConfirmedIn15Seconds) {
    FakePeer& lobby = logIn();
    deliver(lobby, "CONNECT:NG:full");
    deliver(lobby, "CONNECT:OK");
    frame(14999ms);
    EXPECT_THAT(heard, SizeIs(1));
    frame(1ms);
    ASSERT_THAT(heard, SizeIs(2));
    EXPECT_EQ(heard[1], (Message{MatchCommand::connect, MatchStatus::ng, {.name = client.getMyName()}}));

    deliver(logIn(), "CONNECT:OK:DID-me");
    frame(60s);
    EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(MatchClient, ReportsANodeThatSendsNoCardIn30Seconds) {
    deliver(logIn(), "CONNECT:OK:DID-me");
    heard.clear();
    deliver(join(), "JOIN_GROUP:OK:B");
    frame(29999ms);
    EXPECT_THAT(heard, IsEmpty());
    frame(1ms);
    EXPECT_THAT(heard,
                ElementsAre(Message{
                    MatchCommand::joinGroup, MatchStatus::ng, {.name = client.getMyName(), .groupId = "g"}}));

    deliver(join(), "JOIN_GROUP:OK:B:g:Bo:JP:gun:0:0:0:false:ammo:0");
    frame(60s);
    EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(MatchClient, TellsNobodyOfAFailedSelection) {
    for (const HttpResponse& answer :
         {HttpResponse{}, {false, 200, ""}, {false, 200, "<html>"}, {false, 503, "a:1"}}) {
        network.answers["select_udp_server"] = answer;
        client.connect(listener(), false, "");
        frame(60s);
    }
    EXPECT_THAT(selections, IsEmpty());
    EXPECT_THAT(network.peers, IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MatchClient, DisconnectEndsTheSelectionAndBothTimeOuts) {
    logIn().inbox.push_back(spoken("CONNECT:OK:DID-me"));
    client.joinGroup("node.test", 6000, "g", listener(), {});
    client.connect(listener(), false, "");
    client.disconnect();
    frame(60s);

    // Also when it comes from a listener of the selection.
    client.endConnectEvent.listen(lifetime.scope(), [this](bool) { client.disconnect(); });
    client.connect(listener(), true, "");
    frame(60s);
    EXPECT_THAT(selections, ElementsAre(false, true));
    EXPECT_THAT(network.peers, SizeIs(2));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(MatchClient, ALoginSupersedesTheCountsAndClosesTheirLink) {
    client.connect(listener(), true, "");
    frame();
    client.connect(listener(), true, "");
    const FakePeer& lobby = logIn();
    EXPECT_THAT(selections, ElementsAre(true, false));
    EXPECT_THAT(written(network.peers[0]->sent), ElementsAre("ALL_USERS_COUNT:DID-me:dummy"));
    EXPECT_FALSE(network.peers[0]->isOpen);
    EXPECT_TRUE(lobby.isOpen);
}

TEST_F(MatchClient, KeepsTheLastNodeWhenAnInvitationNamesNone) {
    const FakePeer& first = join("", 0);
    EXPECT_EQ(first.host, "default.test");
    EXPECT_EQ(first.port, 5003);
    join();
    EXPECT_EQ(join("other.test", 0).host, "node.test");
    EXPECT_FALSE(first.isOpen);
}

TEST_F(MatchClient, ReadsOneDatagramFromEachLinkAFrameTheNodeFirst) {
    logIn();
    FakePeer& lobby = logIn();
    FakePeer& node = join();
    lobby.inbox = {"CONNECT:OK:lobby", "\xff rubbish", "CONNECT:OK:lobby"};
    node.inbox = {"READY:OK:node", "READY:OK:node", "CONNECT:OK:foreign"};
    std::string order;
    for (int count = 0; count < 4; ++count) {
        frame();
        for (const Message& message : std::exchange(heard, {})) order += message.event.name + ' ';
        order += "| ";
    }
    EXPECT_EQ(order, "node lobby | node | lobby | | ");
}

TEST_F(MatchClient, AReceiveErrorDropsThatLinkAndStopsReadingTheOther) {
    FakePeer& lobby = logIn();
    FakePeer& node = join();
    deliver(lobby, "CONNECT:OK:DID-me");
    heard.clear();
    node.receiveError = "Network is down";
    deliver(lobby, "ALL_USERS_COUNT:OK:1");
    frame(60s);
    EXPECT_THAT(heard, ElementsAre(Message{MatchCommand::forceDisconnect}));
    EXPECT_EQ(written(node.sent).back(), "DISCONNECT:DID-me:dummy");
    EXPECT_FALSE(node.isOpen);
    EXPECT_TRUE(lobby.isOpen);
}

TEST(MatchClientInTheApp, SaysGoodbyeOnSuspendAndOnExitButNotOnLosingTheFocus) {
    Rig rig({.mayMissAssets = true});
    const auto join = [&rig]() -> FakePeer& {
        rig.game().cmdsync.joinGroup("node.test", 6000, "g", {}, {});
        rig.run(50ms);
        return *rig.network.peers.back();
    };
    const std::string disconnect = "DISCONNECT:" + rig.game().cmdsync.getMyName() + ":dummy";
    const FakePeer& suspended = join();
    rig.send(SystemEvent::focusLost);
    EXPECT_TRUE(suspended.isOpen);
    rig.send(SystemEvent::applicationSuspend);
    EXPECT_EQ(suspended.sent.back(), disconnect);

    // A scene that is left disconnects, and no frame follows to send it.
    const FakePeer& ended = join();
    rig.game().cmdsync.disconnect();
    rig.quit();
    EXPECT_THAT(ended.sent, ElementsAre(testing::StartsWith("JOIN_GROUP"), disconnect));
}

}  // namespace
}  // namespace kestan2
