#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/rig.h"

namespace kestan2 {

std::string assetBytes(Rig& rig, const std::string& path);
std::string replaced(std::string text, std::string_view from, std::string_view to);

// What a node passes on of the datagrams with this word.
std::vector<std::string> relayed(const std::vector<std::string>& sent, const std::string& word,
                                 const std::string& status = "OK");

// The scripts write the name of ANN, whose device identifier is "ann", as "DID-ann". These turn it into the
// name that her game speaks, and back.
std::string spoken(Rig& rig, const std::string& datagram);
std::vector<std::string> written(Rig& rig, std::vector<std::string> datagrams);
// Gives the peer's datagrams to the game, and returns what it sends in answer.
std::vector<std::string> tell(Rig& rig, FakePeer& peer, const std::vector<std::string>& datagrams);

// ANN, with a record of 2 wins, 3 losses, 4 left and 5 draws, before servers that the test speaks for.
class ScriptedMatch {
public:
    enum Stage { waiting, connected, joining, ready, countdown, playing, timeUp };

    // `enterRange` takes ANN's gun to the range.
    ScriptedMatch(Stage stage, RigOptions options, const std::function<void(Rig&)>& enterRange);
    // On a rig that is already made.
    ScriptedMatch(Stage stage, Rig& rig, const std::function<void(Rig&)>& enterRange);

    FakePeer& lobby() { return *rig.network.peers.at(0); }
    FakePeer& node() { return *rig.network.peers.at(1); }
    // What the game has sent since it was last told something.
    std::vector<std::string> sentTo(FakePeer& peer) { return written(rig, peer.sent); }

    // These give what the game sends in answer.
    std::vector<std::string> fromLobby(const std::string& datagram) { return tell(rig, lobby(), {datagram}); }
    std::vector<std::string> fromNode(const std::vector<std::string>& datagrams) {
        return tell(rig, node(), datagrams);
    }

    void meet(const std::string& card, const std::string& picture) {
        fromNode({"JOIN_GROUP:OK:DID-bob:G7:" + card, "IMG:DID-ann:", "IMG:DID-bob:" + picture});
    }

private:
    std::optional<Rig> ownRig_;

public:
    Rig& rig;

private:
    static RigOptions withDevice(RigOptions options);
    void play(Stage stage, const std::function<void(Rig&)>& enterRange);
};

}  // namespace kestan2
