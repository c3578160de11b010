#pragma once

#include "services/game_api.h"
#include "services/match_servers.h"
#include "services/web_server.h"

namespace kestan2::services {

struct Options {
    // 0 takes a free port.
    std::uint16_t port = 0;
    GameApiOptions game;
    MatchOptions match;
};

// Stands in for the servers that the game talks to, on the loopback interface, for as long as it lives. It is
// a peer for tests and trials, and keeps nothing on disk.
class Services {
public:
    // Throws when a port cannot be had.
    explicit Services(const Options& options = {});

    // The base of both the game web API and the reward API.
    std::string url() const { return web_.url(); }
    MatchServers& matchServers() { return match_; }

private:
    MatchServers match_;
    WebServer web_;
};

}  // namespace kestan2::services
