#include "online/cmdsync.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/log.h"
#include "online/match_protocol.h"

namespace kestan2 {
namespace {

using std::to_string;

constexpr Millis connectTimeOut = 15s;
constexpr Millis joinTimeOut = 30s;

// The shortest plain decimal that reads back as the same number.
std::string placeText(float place) {
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), place, std::chars_format::fixed).ptr};
}

std::string scoreText(double score) {
    return fmt::format("{:.14g}", score);
}

// The callback is a copy, because it may replace the one that its link holds.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void report(MatchCallback callback, const match::Message& message) {
    if (callback) callback(message.command, message.status, message.event);
}

}  // namespace

Cmdsync::Cmdsync(Network& network, Clock& clock, const Addresses& addresses, std::string_view deviceId,
                 std::string_view nameKey)
    : network_(network),
      gameApiBase_(addresses.gameApiBase),
      myName_(match::playerName(deviceId, nameKey)),
      lifetime_(clock),
      selection_(clock),
      lobby_{.host = addresses.lobbyHost, .port = addresses.lobbyPort},
      node_(lobby_) {}

void Cmdsync::connect(const MatchCallback& callback, bool countOnly, std::string_view country,
                      const IssueRow& record) {
    if (!polling_.running()) polling_ = lifetime_.scope().eachFrame([this](Millis) { poll(); });
    // The late answer to a count must not replace the link of a login.
    selection_.restart();
    network_.request({.url = gameApiBase_ + match::selectionPath(country, countOnly)},
                     selection_.scope().guard([=, this](const HttpResponse& response) {
                         onSelection(response, callback, countOnly, record);
                     }));
}

void Cmdsync::onSelection(const HttpResponse& response, const MatchCallback& callback, bool countOnly,
                          const IssueRow& record) {
    if (!response.succeeded()) return logLine("Network error! --1--");
    const auto address = match::parseSelection(response.body);
    if (!address) return logLine("nil error! --2--");

    const Scope attempt = selection_.scope();
    endConnectEvent.dispatch(countOnly);
    // A listener may have given up.
    if (!attempt.alive() || !open(lobby_, address->host, address->port, callback)) return;
    if (countOnly) return getAllUsersCount();

    send(lobby_, "CONNECT",
         {to_string(record.win), to_string(record.lose), to_string(record.draw), to_string(record.dis)});
    lobby_.timeOut = lifetime_.scope().after(connectTimeOut, [this] {
        logLine("Network error! --3--");
        report(lobby_.callback, {MatchCommand::connect, MatchStatus::ng, {.name = myName_}});
    });
}

void Cmdsync::disconnect() {
    selection_.restart();
    polling_.cancel();
    close(lobby_);
    close(node_);
}

void Cmdsync::forceDisconnect() {
    disconnect();
    finishClosing();
}

void Cmdsync::newGroup() {
    send(lobby_, "NEW_GROUP");
}

void Cmdsync::getFreeUsers() {
    send(lobby_, "FREE_USERS");
}

void Cmdsync::getFreeUsersCount() {
    send(lobby_, "FREE_USERS_COUNT");
}

void Cmdsync::getAllUsersCount() {
    send(lobby_, "ALL_USERS_COUNT");
}

void Cmdsync::getFreeUserRandom() {
    send(lobby_, "FREE_USER_RANDOM");
}

void Cmdsync::getGroupUsers(const std::string& groupId) {
    send(lobby_, "GROUP_USERS", {groupId});
}

void Cmdsync::getUserGroup(const std::string& user) {
    send(lobby_, "USER_GROUP", {user});
}

void Cmdsync::inviteUserIntoGroup(const std::string& groupId, const std::string& user) {
    send(lobby_, "INVITE_USER", {groupId, user});
}

void Cmdsync::joinGroup(const std::string& nodeAddr, std::uint16_t nodePort, const std::string& groupId,
                        MatchCallback callback, const PlayerCard& card) {
    if (!open(node_, nodeAddr, nodePort, std::move(callback))) return;
    const IssueRow& record = card.record;
    // The counts go in another order than in CONNECT.
    send(node_, "JOIN_GROUP",
         {groupId, card.nickname, card.country, card.gunName, to_string(record.win), to_string(record.lose),
          to_string(record.dis), card.silencer ? "true" : "false", card.ammo, to_string(record.draw)});
    node_.timeOut = lifetime_.scope().after(joinTimeOut, [this, groupId] {
        report(node_.callback,
               {MatchCommand::joinGroup, MatchStatus::ng, {.name = myName_, .groupId = groupId}});
    });
}

void Cmdsync::setReady(bool ready) {
    send(node_, "READY", {ready ? "READY" : "NOTREADY"});
}

void Cmdsync::setImage(std::string_view picture) {
    send(node_, "IMG", {std::string(picture)});
}

void Cmdsync::setImage(std::string_view piece, std::size_t total, std::size_t index) {
    send(node_, "IMG",
         {"PARTIAL", to_string(total), to_string(index), to_string(piece.size()), std::string(piece)});
}

void Cmdsync::shot(float x, float y, const std::string& distance) {
    send(node_, "SHOT", {placeText(x), placeText(y), distance});
}

void Cmdsync::emptyShot(float x, float y) {
    send(node_, "EMPTY_SHOT", {placeText(x), placeText(y)});
}

void Cmdsync::hitShot(float x, float y, const std::string& targetName, const std::string& targetPart,
                      const std::string& targetCategory) {
    send(node_, "HIT_SHOT", {placeText(x), placeText(y), targetName, targetPart, targetCategory});
}

void Cmdsync::magagine_change_began() {
    send(node_, "MAGAGINE_CHANGE_BEGAN");
}

void Cmdsync::magagine_change_end() {
    send(node_, "MAGAGINE_CHANGE_END");
}

void Cmdsync::score(double score, double accuracy) {
    send(node_, "SCORE", {scoreText(score) + '@' + scoreText(accuracy)});
}

void Cmdsync::scoreDetail(const ScoreDetail& detail) {
    send(node_, "SCORE_DETAIL",
         {to_string(detail.noNum), to_string(detail.noHdNum), to_string(detail.spNum),
          to_string(detail.spHdNum), to_string(detail.shotCount), scoreText(detail.accuracy),
          scoreText(detail.bonus), scoreText(detail.score)});
}

bool Cmdsync::open(Link& link, const std::string& host, std::uint16_t port, MatchCallback callback) {
    if (!host.empty() && port != 0) {
        link.host = host;
        link.port = port;
    }
    link.callback = std::move(callback);
    link.timeOut.cancel();
    link.udp = network_.openUdp(link.host, link.port);
    return link.udp != nullptr;
}

void Cmdsync::send(const Link& link, std::string_view word, const std::vector<std::string>& fields) {
    lifetime_.scope().after(
        0ms, [watched = std::weak_ptr(link.udp), datagram = match::formatDatagram(word, myName_, fields)] {
            if (const auto udp = watched.lock()) udp->send(datagram);
        });
}

void Cmdsync::poll() {
    receive(node_);
    if (polling_.running()) receive(lobby_);
}

void Cmdsync::receive(Link& link) {
    if (!link.udp) return;
    const auto datagram = link.udp->receive();
    if (!datagram) {
        if (const auto error = link.udp->receiveError()) fail(link, *error);
        return;
    }
    const auto message = match::parseDatagram(&link == &node_ ? match::Source::node : match::Source::lobby,
                                              *datagram, myName_);
    if (!message) return;

    const auto& [command, status, event] = *message;
    if (command == MatchCommand::joinGroup ||
        (command == MatchCommand::connect && status == MatchStatus::ok)) {
        link.timeOut.cancel();
    }
    report(link.callback, *message);
    if (command == MatchCommand::ping) send(link, "PING", {event.pingCount, event.pingTime});
}

// The other link stays open, but is no longer read.
void Cmdsync::fail(Link& link, const std::string& error) {
    logLine((&link == &node_ ? "udpNode:receive " : "udp:receive ") + error);
    polling_.cancel();
    close(link);
    report(link.callback, {MatchCommand::forceDisconnect});
}

void Cmdsync::close(Link& link) {
    link.timeOut.cancel();
    if (!link.udp) return;
    closing_.push_back(std::move(link.udp));
    lifetime_.scope().after(0ms, [this] { finishClosing(); });
}

void Cmdsync::finishClosing() {
    for (const auto& udp : std::exchange(closing_, {})) {
        udp->send(match::formatDatagram("DISCONNECT", myName_));
    }
}

}  // namespace kestan2
