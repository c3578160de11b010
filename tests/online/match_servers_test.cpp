#include <gmock/gmock.h>

#include <thread>

#include "online/cmdsync.h"
#include "online/match_protocol.h"
#include "platform/desktop_network.h"
#include "services/group_node.h"
#include "services/lobby.h"
#include "services/services.h"

namespace kestan2 {
namespace {

using enum MatchCommand;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A client that finds its way into a group as the range does, and notes what it hears.
struct Contestant {
    Contestant(Network& network, Clock& clock, const std::string& url, const std::string& id)
        : client(network, clock, {.gameApiBase = url}, id, "key of " + id) {
        client.connect(listener(), false, "JP");
    }

    MatchCallback listener() {
        return [this](MatchCommand command, MatchStatus status, const MatchEvent& event) {
            heard.push_back({command, status, event});
            if (command == connect) client.getFreeUserRandom();
            if (command == freeUserRandom && event.otherUser != "NONE") client.newGroup();
            if (command == newGroup) {
                client.inviteUserIntoGroup(event.groupId, all(freeUserRandom)[0].event.otherUser);
            }
            if (command == inviteUser) {
                client.joinGroup(event.nodeAddr, event.nodePort, event.groupId, listener(),
                                 {.nickname = "nick"});
            }
        };
    }

    std::vector<match::Message> all(MatchCommand command) const {
        std::vector<match::Message> found = heard;
        std::erase_if(found, [command](const auto& message) { return message.command != command; });
        return found;
    }

    Cmdsync client;
    std::vector<match::Message> heard;
};

class MatchOverSockets : public testing::Test {
protected:
    bool waitFor(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
            network->poll();
            clock.advance(1ms);
            clock.endFrame();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }

    bool bothHear(MatchCommand command, std::size_t times) {
        return waitFor([&] { return ann.all(command).size() == times && bob.all(command).size() == times; });
    }

    // The body of the game web API's answer.
    std::string get(const std::string& pathAndQuery) {
        const auto body = std::make_shared<std::optional<std::string>>();
        network->request({.url = services.url() + pathAndQuery},
                         [body](const HttpResponse& response) { *body = response.body; });
        EXPECT_TRUE(waitFor([&] { return body->has_value(); }));
        return body->value_or("");
    }

    services::Services services{{.match = {.roundSeconds = 1, .leadIn = 0ms}}};
    std::unique_ptr<Network> network = openNetwork();
    Clock clock;
    Contestant ann{*network, clock, services.url(), "ann"};
    Contestant bob{*network, clock, services.url(), "bob"};
};

TEST_F(MatchOverSockets, TwoClientsPairAndPlayARound) {
    ASSERT_TRUE(bothHear(joinGroup, 2));

    std::string picture;
    for (int at = 0; at < 60'001; ++at) picture += static_cast<char>(at % 251);
    const std::size_t total = picture.size() / 512 + 1;
    for (Contestant* each : {&ann, &bob}) {
        for (std::size_t at = 0; at < total; ++at) {
            each->client.setImage(picture.substr(at * 512, 512), total, at + 1);
        }
    }
    ASSERT_TRUE(bothHear(img, 2));
    for (const auto& message : bob.all(img)) EXPECT_TRUE(message.event.imgBinary == picture);

    ann.client.setReady();
    bob.client.setReady();
    ASSERT_TRUE(bothHear(countDown, 2));
    EXPECT_EQ(ann.all(countDown)[0].event.time, 1);
    EXPECT_EQ(ann.all(countDown)[1].event.time, 0);
    ASSERT_FALSE(ann.all(newTarget).empty());
    EXPECT_EQ(ann.all(newTarget), bob.all(newTarget));

    for (Contestant* each : {&ann, &bob}) {
        each->client.hitShot(1, 2, ann.all(newTarget)[0].event.targetName, "HEAD", "NORMAL");
    }
    ASSERT_TRUE(bothHear(hitShot, 2));
    EXPECT_EQ(ann.all(hitShot), bob.all(hitShot));
    EXPECT_EQ(ann.all(hitShot)[0].status, MatchStatus::ok);
    EXPECT_EQ(ann.all(hitShot)[1].status, MatchStatus::ng);

    ann.client.score(825.5, 50);
    ann.client.disconnect();
    ASSERT_TRUE(waitFor([&] { return !bob.all(disconnect).empty(); }));
    EXPECT_EQ(bob.all(disconnect)[0].event.name, ann.client.getMyName());
    ASSERT_THAT(bob.all(score), SizeIs(1));
    EXPECT_EQ(bob.all(score)[0].event.score, 825.5);
}

// The lobby lists the players, and the node introduces them to each other. A stranger who has only that is no
// nearer to the backup that the game web API keeps of a player under her device identifier.
TEST_F(MatchOverSockets, NoStrangerLearnsTheKeyToAPlayersBackup) {
    get("/api/point/pp/set/?uid=ann&point=4321");
    ASSERT_TRUE(bothHear(joinGroup, 2));
    const std::vector<match::Message> cards = bob.all(joinGroup);
    const auto card =
        std::ranges::find(cards, "other", [](const match::Message& message) { return message.event.user; });
    ASSERT_NE(card, cards.end());
    bob.client.getGroupUsers(card->event.groupId);
    ASSERT_TRUE(waitFor([&] { return !bob.all(groupUsers).empty(); }));

    std::vector<std::string> names = bob.all(groupUsers)[0].event.users;
    names.push_back(card->event.name);
    std::erase(names, bob.client.getMyName());
    ASSERT_THAT(names, SizeIs(2));
    for (const std::string& name : names) {
        EXPECT_EQ(name, ann.client.getMyName());
        ASSERT_TRUE(name.starts_with("DID-")) << name;
        EXPECT_THAT(get("/api/repair/?uid=" + name.substr(4)), Not(HasSubstr("4321")));
        get("/api/repair/reset/?uid=" + name.substr(4));
    }
    EXPECT_THAT(get("/api/repair/?uid=ann"), HasSubstr("4321"));

    // The same device keeps its name.
    EXPECT_EQ(Cmdsync(*network, clock, {}, "ann", "key of ann").getMyName(), ann.client.getMyName());
    EXPECT_NE(Cmdsync(*network, clock, {}, "bob", "key of ann").getMyName(), ann.client.getMyName());
}

// A stand-in without its socket.
class MatchStandIn : public testing::Test {
protected:
    // What the datagram makes the server send, each after the number of its peer.
    std::vector<std::string> tell(auto& server, services::Peer from, const std::string& datagram) {
        server.receive(from, datagram, now);
        return std::exchange(sent_, {});
    }

    void join(services::Peer from, const std::string& name) {
        tell(node, from, "JOIN_GROUP:" + name + ":g:n:JP:gun:0:0:0:false:ammo:0:dummy");
    }

    services::Send recorder() {
        return [this](services::Peer to, const std::string& text) {
            sent_.push_back(std::to_string(to) + ' ' + text);
        };
    }

    services::Moment now;
    services::Lobby lobby{recorder(), "node:9", 1};
    services::GroupNode node{recorder(), {}};

private:
    std::vector<std::string> sent_;
};

TEST_F(MatchStandIn, PairsEachPlayerOnceAndFreesWhoeverIsLeftBehind) {
    tell(lobby, 1, "CONNECT:A:0:0:0:0:dummy");
    tell(lobby, 2, "CONNECT:B:0:0:0:0:dummy");
    EXPECT_THAT(tell(lobby, 1, "FREE_USER_RANDOM:A:dummy"), ElementsAre("1 FREE_USER_RANDOM:OK:A:B"));
    tell(lobby, 3, "CONNECT:C:0:0:0:0:dummy");
    EXPECT_THAT(tell(lobby, 2, "FREE_USER_RANDOM:B:dummy"), ElementsAre("2 FREE_USER_RANDOM:OK:B:NONE"));
    EXPECT_THAT(tell(lobby, 3, "FREE_USER_RANDOM:C:dummy"), ElementsAre("3 FREE_USER_RANDOM:OK:C:NONE"));

    tell(lobby, 1, "DISCONNECT:A:dummy");
    tell(lobby, 7, "DISCONNECT:B:dummy");
    EXPECT_THAT(tell(lobby, 7, "ALL_USERS_COUNT:D:dummy"), ElementsAre("7 ALL_USERS_COUNT:OK:2"));
    EXPECT_THAT(tell(lobby, 3, "FREE_USER_RANDOM:C:dummy"), ElementsAre("3 FREE_USER_RANDOM:OK:C:B"));
    EXPECT_THAT(tell(lobby, 3, "NEW_GROUP:C:dummy"), ElementsAre("3 NEW_GROUP:OK:C:G1"));
    EXPECT_THAT(tell(lobby, 3, "INVITE_USER:C:G1:A:dummy"), ElementsAre("3 INVITE_USER:NG:C:G1:A:node:9"));
    EXPECT_THAT(tell(lobby, 3, "INVITE_USER:C:G1:B:dummy"),
                ElementsAre("2 INVITE_USER:OK:C:G1:B:node:9", "3 INVITE_USER:OK:C:G1:B:node:9"));
}

TEST_F(MatchStandIn, JoinsPiecesInAnyOrderAndIgnoresRubbishAndStrangers) {
    join(1, "A");
    join(2, "B");
    join(3, "C");
    EXPECT_THAT(tell(node, 3, "READY:A:READY:dummy"), IsEmpty());
    EXPECT_THAT(tell(node, 3, "READY:C:READY:dummy"), IsEmpty());
    for (const char* datagram :
         {"", "::", "READY:A", "HIT_SHOT:A:dummy", "IMG:A:PARTIAL:2:2:2::z", "IMG:A:PARTIAL:2:2:2::z",
          "IMG:A:PARTIAL:2:3:1:x", "IMG:A:PARTIAL:2:1:9:x"}) {
        EXPECT_THAT(tell(node, 1, datagram), IsEmpty()) << datagram;
    }
    EXPECT_THAT(tell(node, 1, "IMG:A:PARTIAL:2:1:2:x "), ElementsAre("1 IMG:A:x :z", "2 IMG:A:x :z"));
    EXPECT_THAT(tell(node, 2, "IMG:B:" + std::string(65'502, 'x')), ElementsAre("1 IMG:B:", "2 IMG:B:"));
    EXPECT_THAT(tell(node, 2, "READY:B:NOTREADY:dummy"), ElementsAre("1 READY:NG:B", "2 READY:NG:B"));
}

}  // namespace
}  // namespace kestan2
