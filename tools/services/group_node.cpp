#include "services/group_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "online/match_protocol.h"

namespace kestan2::services {
namespace {

constexpr std::size_t groupSize = 2;
constexpr std::size_t largestDatagram = 65507;
constexpr std::size_t mostPieces = 4096;
constexpr std::string_view plainlyRelayed[] = {
    "SHOT", "EMPTY_SHOT", "MAGAGINE_CHANGE_BEGAN", "MAGAGINE_CHANGE_END", "SCORE", "SCORE_DETAIL"};

// The datagram as a player sent it, with a status put in and its last field, a filler, left out.
std::string echo(const std::vector<std::string>& fields, bool isOk) {
    return fmt::format("{}:{}:{}", fields[0], isOk ? "OK" : "NG",
                       fmt::join(fields.begin() + 1, fields.end() - 1, ":"));
}

// Cuts a field off the front of a text whose end is raw bytes.
std::string_view takeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(':'));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

// 0 for what is not a number.
std::size_t takeNumber(std::string_view& text) {
    const std::string_view field = takeField(text);
    std::size_t number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return number;
}

// The whole picture, once this payload has completed it.
std::optional<std::string> assemble(std::map<std::size_t, std::string>& pieces, std::string_view payload) {
    if (!payload.starts_with("PARTIAL:")) return std::string(payload);
    takeField(payload);
    const std::size_t total = takeNumber(payload);
    const std::size_t index = takeNumber(payload);
    const std::size_t length = takeNumber(payload);
    if (total > mostPieces || index < 1 || index > total || length != payload.size()) return {};

    pieces[index] = payload;
    if (pieces.size() < total) return {};
    std::string picture;
    for (const auto& entry : std::exchange(pieces, {})) picture += entry.second;
    return picture;
}

}  // namespace

GroupNode::GroupNode(Send send, const MatchOptions& options)
    : send_(std::move(send)), options_(options), random_(options.seed) {}

void GroupNode::receive(Peer from, std::string_view datagram, Moment now) {
    std::string_view payload = datagram;
    const std::string_view word = takeField(payload);
    const std::string name(takeField(payload));
    Group* group = groupOf(name, from);
    if (word == "IMG") {
        if (group) addToPicture(*group, name, payload);
        return;
    }

    const std::vector<std::string> fields = match::split(datagram, ':');
    if (fields.size() < 3 || fields[1] != name || fields.back() != "dummy") return;
    if (word == "JOIN_GROUP" && fields.size() == 13) {
        join(from, fields, now);
    } else if (group) {
        relay(*group, fields, now);
    }
}

void GroupNode::advance(Moment now) {
    std::erase_if(groups_, [now](const auto& entry) { return now - entry.second.since > memorySpan; });
    for (auto& [id, group] : groups_) {
        while (group.roundStart && group.secondsSent <= options_.roundSeconds &&
               now >= *group.roundStart + std::chrono::seconds(group.secondsSent)) {
            const int secondsLeft = options_.roundSeconds - group.secondsSent;
            broadcast(group, fmt::format("COUNT_DOWN:OK:{}", secondsLeft));
            if (secondsLeft > 0 && group.secondsSent % options_.targetSeconds == 0) raiseTargets(group);
            ++group.secondsSent;
        }
    }
}

void GroupNode::join(Peer from, const std::vector<std::string>& fields, Moment now) {
    const std::string& name = fields[1];
    Group& group = groups_.try_emplace(fields[2], Group{.since = now}).first->second;
    if (!group.members.contains(name) && group.members.size() == groupSize) {
        return send_(from, echo(fields, false));
    }

    Member& member = group.members[name];
    member.peer = from;
    member.card = echo(fields, true);
    member.hasLeft = false;
    broadcast(group, member.card);
    for (const auto& [otherName, other] : group.members) {
        if (otherName != name) send_(from, other.hasLeft ? "DISCONNECT:OK:" + otherName : other.card);
    }
}

void GroupNode::relay(Group& group, const std::vector<std::string>& fields, Moment now) {
    const std::string& word = fields[0];
    const std::string& name = fields[1];
    if (word == "READY") {
        setReady(group, name, fields[2] == "READY", now);
    } else if (word == "HIT_SHOT" && fields.size() == 8) {
        // A target belongs to the first who hits it.
        broadcast(group, echo(fields, group.targets.erase(fields[4]) > 0));
    } else if (word == "DISCONNECT") {
        broadcast(group, echo(fields, true));
        group.members.at(name).hasLeft = true;
        group.members.at(name).isReady = false;
        group.roundStart.reset();
    } else if (std::ranges::count(plainlyRelayed, word) > 0) {
        broadcast(group, echo(fields, true));
    }
}

void GroupNode::setReady(Group& group, const std::string& name, bool isReady, Moment now) {
    // Once both have been ready, there is no way back.
    if (group.roundStart) return;
    group.members.at(name).isReady = isReady;
    broadcast(group, fmt::format("READY:{}:{}", isReady ? "OK" : "NG", name));
    const auto readyCount =
        std::ranges::count_if(group.members, [](const auto& m) { return m.second.isReady; });
    if (readyCount == groupSize) group.roundStart = now + options_.leadIn;
}

void GroupNode::addToPicture(Group& group, const std::string& name, std::string_view payload) {
    const auto picture = assemble(group.members.at(name).pieces, payload);
    if (!picture) return;
    // One that is too large goes empty, so that the game shows its own picture of the gun and plays on.
    const std::string head = fmt::format("IMG:{}:", name);
    broadcast(group, head.size() + picture->size() <= largestDatagram ? head + *picture : head);
}

// The odds are those of an offline round.
void GroupNode::raiseTargets(Group& group) {
    for (int left = random_.between(1, 3); left > 0; --left) {
        const std::string name = fmt::format("T{}", ++targetCount_);
        const int type = random_.between(0, 13);
        const bool isRed = random_.between(1, 100) >= 80;
        group.targets.insert(name);
        broadcast(group, fmt::format("NEW_TARGET:OK:{}:TARGET_TYPE_{:02}:{}", name, type,
                                     isRed ? "HIGH" : "NORMAL"));
    }
}

void GroupNode::broadcast(const Group& group, const std::string& datagram) const {
    for (const auto& [name, member] : group.members) {
        if (!member.hasLeft) send_(member.peer, datagram);
    }
}

GroupNode::Group* GroupNode::groupOf(const std::string& name, Peer peer) {
    for (auto& [id, group] : groups_) {
        const auto member = group.members.find(name);
        if (member != group.members.end() && member->second.peer == peer && !member->second.hasLeft) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace kestan2::services
