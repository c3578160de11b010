#include "support/scripted_match.h"

#include <fmt/format.h>

#include "engine/files.h"
#include "online/match_protocol.h"

namespace kestan2 {

std::string assetBytes(Rig& rig, const std::string& path) {
    return readWholeFile(rig.game().locate(path)).value();
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> relayed(const std::vector<std::string>& sent, const std::string& word,
                                 const std::string& status) {
    std::vector<std::string> answers;
    for (const std::string& datagram : sent) {
        std::vector<std::string> fields = match::split(datagram, ':');
        if (fields[0] != word) continue;
        fields.pop_back();
        fields.insert(fields.begin() + 1, status);
        answers.push_back(fmt::format("{}", fmt::join(fields, ":")));
    }
    return answers;
}

std::string spoken(Rig& rig, const std::string& datagram) {
    return replaced(datagram, "DID-ann", rig.game().cmdsync.getMyName());
}

std::vector<std::string> written(Rig& rig, std::vector<std::string> datagrams) {
    for (std::string& datagram : datagrams) {
        datagram = replaced(datagram, rig.game().cmdsync.getMyName(), "DID-ann");
    }
    return datagrams;
}

std::vector<std::string> tell(Rig& rig, FakePeer& peer, const std::vector<std::string>& datagrams) {
    peer.sent.clear();
    peer.inbox.clear();
    for (const std::string& datagram : datagrams) peer.inbox.push_back(spoken(rig, datagram));
    rig.run(rig.options.frame * (datagrams.size() + 1));
    return written(rig, std::exchange(peer.sent, {}));
}

ScriptedMatch::ScriptedMatch(Stage stage, RigOptions options, const std::function<void(Rig&)>& enterRange)
    : ownRig_(std::in_place, withDevice(std::move(options))), rig(*ownRig_) {
    play(stage, enterRange);
}

ScriptedMatch::ScriptedMatch(Stage stage, Rig& rig, const std::function<void(Rig&)>& enterRange) : rig(rig) {
    play(stage, enterRange);
}

void ScriptedMatch::play(Stage stage, const std::function<void(Rig&)>& enterRange) {
    rig.db().setProfile("ANN+1", "", "");
    rig.db().setAllIssue(2, 3, 4, 5);
    rig.network.answer("select_udp_server", "lobby.test:5003");
    enterRange(rig);
    rig.tap("start_online_yes");
    rig.run(50ms);
    if (stage >= connected) fromLobby("CONNECT:OK:DID-ann");
    if (stage >= joining) fromLobby("INVITE_USER:OK:DID-bob:G7:DID-ann:node.test:6000");
    if (stage >= ready)
        meet("BOB:FR:GLOCK+17%40g17:7:8:10:false:9x19mm:1", assetBytes(rig, "guns_images/g17/g17_thumb.jpg"));
    if (stage >= countdown) fromNode({"READY:OK:DID-bob", "READY:OK:DID-ann"});
    if (stage >= playing) rig.run(7700ms);
    if (stage >= timeUp) fromNode({"COUNT_DOWN:OK:0"});
}

RigOptions ScriptedMatch::withDevice(RigOptions options) {
    options.device = {.platformName = "Android", .id = "ann", .country = "JP"};
    options.settings.flags.main_get_external_updata = false;
    return options;
}

}  // namespace kestan2
