#pragma once

#include <memory>
#include <string>

#include "services/match_options.h"

namespace kestan2::services {

// Runs the lobby server and the group node on free UDP ports of the loopback interface, in a thread of its
// own.
class MatchServers {
public:
    // Throws when a port cannot be had.
    explicit MatchServers(const MatchOptions& options);
    ~MatchServers();

    // Such as "127.0.0.1:5003": the answer to the server selection.
    std::string lobbyAddress() const;
    // For stepped servers, which have no thread: answers what has come in, and lets `time` pass.
    void step(Millis time);

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace kestan2::services
