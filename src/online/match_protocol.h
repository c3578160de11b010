#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/match_event.h"

// The texts that an online match is made of. Nothing that is read here is trusted.
namespace kestan2::match {

enum class Source { lobby, node };

struct Message {
    MatchCommand command{};
    MatchStatus status = MatchStatus::ok;
    MatchEvent event;

    bool operator==(const Message&) const = default;
};

struct LobbyAddress {
    std::string host;
    std::uint16_t port = 0;

    bool operator==(const LobbyAddress&) const = default;
};

// What the servers and the other players know a device by: "DID-" and a public id, which is made from the
// device identifier but tells nothing of it. The identifier itself opens the player's backup at the game web
// API, so the id is keyed by the device's own secret `nameKey`: without it, no one can find the name of a
// chosen identifier.
std::string playerName(std::string_view deviceId, std::string_view nameKey);

// Always at least one field. White space at the start of the text and around a separator is dropped.
std::vector<std::string> split(std::string_view text, char separator);

// The path and query that ask the game web API for a lobby server.
std::string selectionPath(std::string_view country, bool countOnly);
// Nothing unless the answer is a host and a port.
std::optional<LobbyAddress> parseSelection(std::string_view answer);

// A datagram to either server. Its fields go out as they are given.
std::string formatDatagram(std::string_view word, std::string_view myName,
                           const std::vector<std::string>& fields = {});
// Nothing for a command that this server does not send, too few fields, or a bad number or target type.
std::optional<Message> parseDatagram(Source source, std::string_view datagram, std::string_view myName);

}  // namespace kestan2::match
