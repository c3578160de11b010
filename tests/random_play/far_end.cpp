#include "random_play/far_end.h"

#include "engine/files.h"
#include "engine/text.h"
#include "online/match_protocol.h"
#include "support/mutation.h"
#include "support/sample_answers.h"

namespace kestan2 {
namespace {

// The game's links are known by their index in the network's list.
constexpr services::Peer opponentAtLobby = 65534, opponentAtNode = 65535;
constexpr const char* opponent = "DID-rival";

}  // namespace

FarEnd::FarEnd(Rig& rig, Random& random)
    : rig_(rig),
      random_(random),
      lobby_(std::bind_front(&FarEnd::deliver, this), "node.test:5004", random.bits()),
      node_(std::bind_front(&FarEnd::deliver, this), {.roundSeconds = 15, .seed = random.bits()}) {
    behave();
}

void FarEnd::behave() {
    for (const auto& [urlPart, body] : sampleAnswers()) rig_.network.answer(urlPart, body);
    rig_.network.slow = isLineBad_ = false;
    rig_.network.reachable = true;
}

void FarEnd::misbehave() {
    FakeNetwork& network = rig_.network;
    switch (random_.between(0, 8)) {
    case 0: network.answers.clear(); break;
    case 1: network.reachable = false; break;
    case 2: network.answer("/api/version/", "151"); break;
    case 3: say(opponentAtNode, "DISCONNECT"); break;
    case 4:
        if (!network.peers.empty()) network.peers.back()->receiveError = "the link is down";
        break;
    case 5:
    case 6: network.slow = true; break;
    default:
        garble();
        for (const auto& [urlPart, body] : sampleAnswers()) network.answer(urlPart, mutated(body, random_));
    }
}

void FarEnd::garble() {
    behave();
    isLineBad_ = true;
}

void FarEnd::feedDownload() {
    if (!rig_.nativeModule.tell) return;
    const DownloadEvent events[] = {{.eventName = "STATE_CHANGED", .eventMessage = "Paused"},
                                    {.eventType = "DOWNLOAD", .percent = random_.real(0, 100)},
                                    {.eventType = "VERIFY", .percent = random_.real(0, 100)},
                                    {.eventType = "VERIFY", .percent = 100}};
    rig_.nativeModule.tell(anyOf(events, random_));
}

void FarEnd::relay() {
    now_ += std::chrono::duration_cast<services::Moment::duration>(rig_.options.frame);
    for (services::Peer link = 0; link < rig_.network.peers.size(); ++link) {
        FakePeer& peer = *rig_.network.peers[link];
        for (const std::string& datagram : std::exchange(peer.sent, {})) {
            if (datagram.starts_with("CONNECT:")) logInOpponent();
            peer.host == "lobby.test" ? lobby_.receive(link, datagram, now_)
                                      : node_.receive(link, datagram, now_);
        }
    }
    node_.advance(now_);
    for (const std::string& datagram : std::exchange(opponentsInbox_, {})) answerAsOpponent(datagram);
}

void FarEnd::deliver(services::Peer to, const std::string& datagram) {
    if (to >= opponentAtLobby) return opponentsInbox_.push_back(datagram);
    auto& inbox = rig_.network.peers[to]->inbox;
    switch (isLineBad_ ? random_.between(0, 7) : -1) {
    case 0: return;
    case 1: inbox.push_back(datagram); break;
    case 2: inbox.push_back(mutated(datagram, random_)); break;
    case 3: return inbox.push_back(mutated(datagram, random_));
    }
    inbox.push_back(datagram);
}

void FarEnd::say(services::Peer link, std::string_view word, const std::vector<std::string>& fields) {
    const std::string datagram = match::formatDatagram(word, opponent, fields);
    link == opponentAtLobby ? lobby_.receive(link, datagram, now_) : node_.receive(link, datagram, now_);
}

void FarEnd::logInOpponent() {
    say(opponentAtNode, "DISCONNECT");
    say(opponentAtLobby, "DISCONNECT");
    say(opponentAtLobby, "CONNECT", {"0", "0", "0", "0"});
}

void FarEnd::answerAsOpponent(const std::string& datagram) {
    const std::vector<std::string> fields = match::split(datagram, ':');
    if (fields[0] != "INVITE_USER") return playAsOpponent(fields);

    const GunRecord& gun = anyOf(guns::getGunList(), random_);
    say(opponentAtNode, "JOIN_GROUP",
        {fields[3], "RIVAL", "FR", url_encode(gun.GunName + "@" + gun.GunId), "3", "2", "1",
         random_.between(0, 1) == 0 ? "true" : "false", url_encode(gun.AmmoName), "0"});
}

void FarEnd::playAsOpponent(const std::vector<std::string>& fields) {
    const std::string& word = fields[0];
    if (word == "JOIN_GROUP" && fields[2] != opponent) {
        say(opponentAtNode, "IMG", {*readWholeFile(rig_.game().locate("guns_images/g17/g17_thumb.jpg"))});
        say(opponentAtNode, "READY", {"READY"});
    } else if (word == "NEW_TARGET" && random_.between(0, 1) == 0) {
        say(opponentAtNode, "EMPTY_SHOT", {"400", "240"});
        say(opponentAtNode, "SHOT", {"310.5", "250", "far"});
        say(opponentAtNode, "HIT_SHOT", {"400", "240", fields[2], "HEAD", fields[4]});
        say(opponentAtNode, "MAGAGINE_CHANGE_BEGAN");
    } else if (word == "COUNT_DOWN" && fields[2] == "0") {
        const std::string score = std::to_string(50 * random_.between(0, 1));
        say(opponentAtNode, "SCORE", {score + "@50"});
        say(opponentAtNode, "SCORE_DETAIL", {"1", "1", "0", "0", "2", "50", "1.5", score});
    }
}

}  // namespace kestan2
