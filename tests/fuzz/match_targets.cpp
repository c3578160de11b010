#include "engine/files.h"
#include "engine/image_header.h"
#include "engine/text.h"
#include "fuzz/target.h"
#include "online/match_protocol.h"
#include "platform/bitmap.h"
#include "range/match/contestant.h"
#include "support/rig.h"

namespace kestan2::fuzz {
namespace {

// The scripts write the game's name as "DID-device-1", since that is its device identifier.
std::vector<std::string> spoken(std::vector<std::string> datagrams) {
    constexpr std::string_view written = "DID-device-1";
    const std::string name = match::playerName("device-1", "");
    for (std::string& datagram : datagrams) {
        for (auto at = datagram.find(written); at != datagram.npos; at = datagram.find(written, at)) {
            datagram.replace(at, written.size(), name);
        }
    }
    return datagrams;
}

const std::vector<std::string> fromLobby{
    "CONNECT:OK:DID-device-1", "FREE_USER_RANDOM:OK:DID-device-1:DID-rival", "NEW_GROUP:OK:DID-device-1:G1",
    "INVITE_USER:OK:DID-device-1:G1:DID-rival:node.test:5004"};
const std::vector<std::string> beforeRound{
    "JOIN_GROUP:OK:DID-device-1:G1:ME:JP:G17%40g17:0:0:0:false:9x19mm:0",
    "JOIN_GROUP:OK:DID-rival:G1:RIVAL:FR:M4A1%40m4a1:3:2:1:true:5.56mm:4",
    "IMG:DID-device-1:",
    "IMG:DID-rival:",
    "READY:OK:DID-rival",
    "READY:OK:DID-device-1"};
const std::vector<std::string> ofRound{"COUNT_DOWN:OK:120",
                                       "NEW_TARGET:OK:T1:TARGET_TYPE_03:HIGH",
                                       "NEW_TARGET:OK:T2:TARGET_TYPE_13:NORMAL",
                                       "EMPTY_SHOT:OK:DID-rival:400:240",
                                       "SHOT:OK:DID-rival:310.5:250:far",
                                       "HIT_SHOT:OK:DID-rival:400:240:T1:HEAD:HIGH",
                                       "HIT_SHOT:OK:DID-device-1:400:240:T2:BODY:NORMAL",
                                       "MAGAGINE_CHANGE_BEGAN:OK:DID-rival",
                                       "PING:OK:1:20",
                                       "COUNT_DOWN:OK:0",
                                       "SCORE:OK:DID-device-1:150@50",
                                       "SCORE:OK:DID-rival:75.5@50",
                                       "SCORE_DETAIL:OK:DID-device-1:1:0:0:0:2:50:1.5:150",
                                       "SCORE_DETAIL:OK:DID-rival:1:1:0:0:2:50:1.5:75.5",
                                       "DISCONNECT:OK:DID-rival"};

// One datagram, on both links of the match client.
class DatagramTarget : public Target {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> all{"FREE_USERS:OK:DID-device-1:a,b", "GROUP_USERS:OK:DID-device-1:G1:a,b",
                                     "USER_GROUP:NG:DID-device-1:a:", "ALL_USERS_COUNT:OK:3",
                                     "FORCE_DISCONNECT:OK"};
        for (const auto& part : {fromLobby, beforeRound, ofRound}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return spoken(all);
    }

    void feed(const std::string& bytes) override {
        FakeNetwork network;
        network.answer("", "lobby.test:5003");
        Clock clock;
        Cmdsync cmdsync(network, clock, {}, "device-1", "");
        cmdsync.connect(expectUsable, false, "JP");
        cmdsync.joinGroup("node.test", 5004, "G1", expectUsable, {});
        network.poll();

        for (const auto& peer : network.peers) peer->inbox.push_back(bytes);
        clock.endFrame();
        clock.advance(1ms);
    }

private:
    static void expectUsable(MatchCommand, MatchStatus, const MatchEvent& event) {
        EXPECT_TRUE(event.targetType >= 0 && event.targetType < 14);
        EXPECT_TRUE(
            std::isfinite(event.targetX + event.targetY + event.score + event.accuracy + event.bonus));
    }
};

// The whole game in a match. Each line of the input is a datagram, and an empty one lets time pass.
class MatchTarget : public Target {
public:
    MatchTarget() {
        rig_.db().setProfile("ME", "", "");
        rig_.network.answer("select_udp_server", "lobby.test:5003");
    }

    std::vector<std::string> seeds() override {
        std::string script;
        for (const auto& part : {fromLobby, beforeRound, ofRound}) {
            for (const std::string& datagram : spoken(part)) script += datagram + '\n';
            script += '\n';
        }
        return {script};
    }

    void feed(const std::string& bytes) override {
        rig_.open(Page::range, {.gun_id = "g17"});
        rig_.network.peers.clear();
        // A toast of the last match may still lie over the button.
        ASSERT_TRUE(rig_.runUntil([this] {
            return rig_.game()
                       .stage.listenersAt(rig_.shown("start_online_yes").bounds().centre())
                       .front()
                       .id() == "start_online_yes";
        }));
        rig_.tap("start_online_yes");

        int waits = 0;
        for (const std::string& line : split(bytes, "\n")) {
            if (!line.empty() && !rig_.network.peers.empty()) {
                rig_.network.peers.back()->inbox.push_back(line);
            }
            rig_.run(line.empty() && ++waits < 6 ? 8s : 1ms);
            rig_.app().draw();
        }
        EXPECT_GE(rig_.db().getPlayPoint().point, 0);
        rig_.network.requests.clear();
    }

    int briefRun() const override { return 40; }

private:
    Rig rig_{{.frame = 1s}};
};

// The picture of the opponent's gun, from its arrival to its pixels.
class PictureTarget : public Target {
public:
    std::vector<std::string> seeds() override {
        const Node gun =
            rig_.game().stage.root().addImage(Utils::stockThumbnail("g17")).setAnchor(anchor::topLeft);
        std::vector<std::string> pictures{*readWholeFile(rig_.game().locate(gun.imagePath())), *render(gun)};
        gun.remove();
        // To a decoder this marker has no length, so it finds the second picture and not the first.
        const std::string& hidden = pictures.back();
        const std::size_t length = (hidden.size() / 256 + 1) * 256;
        pictures.push_back(("\xff\xd8\xff\x01" + std::string{char(length / 256), 0} + hidden.substr(2))
                               .append(length - hidden.size(), '\0') +
                           pictures.front().substr(2));
        return pictures;
    }

    void feed(const std::string& bytes) override {
        const auto path = range::keepOpponentImage(rig_.game(), bytes);
        if (!path) return;
        const Node picture = rig_.game().stage.root().addImage(*path);
        const auto header = readImageHeader(*path);
        const platform::Bitmap decoded = platform::loadBitmap(*path);
        EXPECT_EQ(Vec2(decoded.width, decoded.height), Vec2(header->width, header->height));
        EXPECT_TRUE(render(picture));
        picture.remove();
        rig_.game().stage.endFrame();
    }

    int briefRun() const override { return 100; }

private:
    // A strip, which is quick to draw and makes a small file.
    std::optional<std::string> render(const Node& node) {
        const auto file = rig_.documents() / "strip.jpg";
        return rig_.game().stage.savePicture(node, {{}, {280, 4}}, {800, 8}, file) ? readWholeFile(file)
                                                                                   : std::nullopt;
    }

    Rig rig_;
};

}  // namespace

std::unique_ptr<Target> datagramTarget() {
    return std::make_unique<DatagramTarget>();
}

std::unique_ptr<Target> matchTarget() {
    return std::make_unique<MatchTarget>();
}

std::unique_ptr<Target> pictureTarget() {
    return std::make_unique<PictureTarget>();
}

}  // namespace kestan2::fuzz
