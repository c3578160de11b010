#include "services/lobby.h"

#include <fmt/format.h>

#include "online/match_protocol.h"

namespace kestan2::services {
namespace {

// The game gives up waiting for an opponent after this long.
constexpr std::chrono::seconds longestWait{180};

}  // namespace

Lobby::Lobby(Send send, std::string nodeAddress, std::uint64_t seed)
    : send_(std::move(send)), nodeAddress_(std::move(nodeAddress)), random_(seed) {}

void Lobby::receive(Peer from, std::string_view datagram, Moment now) {
    from_ = from;
    now_ = now;
    std::erase_if(users_, [now](const auto& entry) { return now - entry.second.since > memorySpan; });

    const std::vector<std::string> fields = match::split(datagram, ':');
    if (fields.size() < 3 || fields[1].empty() || fields.back() != "dummy") return;
    const std::string rest = answer(fields[0], fields[1], std::span(fields).subspan(2, fields.size() - 3));
    if (!rest.empty()) send_(from, fields[0] + ':' + rest);
}

std::string Lobby::answer(const std::string& word, const std::string& name,
                          std::span<const std::string> fields) {
    if (word == "CONNECT") {
        if (!asker(name)) logIn(name, from_);
        return "OK:" + name;
    }
    if (word == "DISCONNECT") {
        if (asker(name)) logOut(name);
        return "OK:" + name;
    }
    if (word == "ALL_USERS_COUNT") return fmt::format("OK:{}", users_.size());
    if (word == "FREE_USERS_COUNT") return fmt::format("OK:{}", freeUsers().size());
    if (word == "FREE_USERS") return fmt::format("OK:{}:{}", name, fmt::join(freeUsers(), ","));
    if (word == "FREE_USER_RANDOM") return pair(name);
    if (word == "NEW_GROUP") return newGroup(name);
    if (word == "INVITE_USER" && fields.size() == 2) return invite(name, fields[0], fields[1]);
    if (word == "GROUP_USERS" && fields.size() == 1) {
        return fmt::format("OK:{}:{}:{}", name, fields[0], fmt::join(groupUsers(fields[0]), ","));
    }
    if (word == "USER_GROUP" && fields.size() == 1) {
        const auto user = users_.find(fields[0]);
        if (user == users_.end()) return fmt::format("NG:{}:{}:", name, fields[0]);
        return fmt::format("OK:{}:{}:{}", name, fields[0], user->second.groupId);
    }
    return {};
}

void Lobby::logIn(const std::string& name, Peer peer) {
    logOut(name);
    users_[name] = {.peer = peer, .since = now_};
}

// A partner who has not been invited yet is free again.
void Lobby::logOut(const std::string& name) {
    users_.erase(name);
    for (auto& [otherName, other] : users_) {
        if (other.partner == name) other.partner.clear();
    }
}

std::string Lobby::pair(const std::string& name) {
    User* user = asker(name);
    if (!user) return fmt::format("NG:{}:NONE", name);
    std::vector<std::string> others = freeUsers();
    const bool isFree = std::erase(others, name) > 0;
    if (!isFree || others.empty()) return fmt::format("OK:{}:NONE", name);

    user->partner = others[static_cast<std::size_t>(random_.between(0, static_cast<int>(others.size()) - 1))];
    users_.at(user->partner).partner = name;
    return fmt::format("OK:{}:{}", name, user->partner);
}

std::string Lobby::newGroup(const std::string& name) {
    User* user = asker(name);
    if (!user) return fmt::format("NG:{}:", name);
    if (user->groupId.empty()) user->groupId = fmt::format("G{}", ++groupCount_);
    return fmt::format("OK:{}:{}", name, user->groupId);
}

std::string Lobby::invite(const std::string& name, const std::string& groupId, const std::string& guest) {
    const std::string invitation = fmt::format("{}:{}:{}:{}", name, groupId, guest, nodeAddress_);
    const User* user = asker(name);
    const auto invited = users_.find(guest);
    if (!user || groupId.empty() || user->groupId != groupId || user->partner != guest ||
        invited == users_.end()) {
        return "NG:" + invitation;
    }
    invited->second.groupId = groupId;
    send_(invited->second.peer, "INVITE_USER:OK:" + invitation);
    return "OK:" + invitation;
}

std::vector<std::string> Lobby::freeUsers() const {
    std::vector<std::string> names;
    for (const auto& [name, user] : users_) {
        if (user.partner.empty() && user.groupId.empty() && now_ - user.since < longestWait) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> Lobby::groupUsers(const std::string& groupId) const {
    std::vector<std::string> names;
    for (const auto& [name, user] : users_) {
        if (user.groupId == groupId) names.push_back(name);
    }
    return names;
}

Lobby::User* Lobby::asker(const std::string& name) {
    const auto user = users_.find(name);
    return user != users_.end() && user->second.peer == from_ ? &user->second : nullptr;
}

}  // namespace kestan2::services
