#include "services/match_servers.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <thread>

#include "services/group_node.h"
#include "services/lobby.h"

namespace kestan2::services {
namespace {

using asio::ip::udp;

constexpr Millis tick = 10ms;

udp::endpoint loopback(Peer port) {
    return {asio::ip::address_v4::loopback(), port};
}

class Socket {
public:
    explicit Socket(asio::io_context& io) : socket_(io, loopback(0)) {
        // Both players send all the pieces of their pictures at once. The system grants what it can.
        asio::error_code ignored;
        socket_.set_option(udp::socket::receive_buffer_size(4 << 20), ignored);
        address_ = "127.0.0.1:" + std::to_string(socket_.local_endpoint().port());
    }

    const std::string& address() const { return address_; }

    Send sender() {
        return [this](Peer to, const std::string& datagram) {
            asio::error_code lost;
            socket_.send_to(asio::buffer(datagram), loopback(to), 0, lost);
        };
    }

    template <typename Server>
    void serve(Server& server, const Moment& now) {
        socket_.async_receive_from(asio::buffer(inbox_), from_,
                                   [this, &server, &now](const asio::error_code& error, std::size_t length) {
                                       if (!error)
                                           server.receive(from_.port(),
                                                          std::string_view(inbox_).substr(0, length), now);
                                       serve(server, now);
                                   });
    }

private:
    udp::socket socket_;
    std::string address_;
    udp::endpoint from_;
    std::string inbox_ = std::string(65536, '\0');
};

}  // namespace

struct MatchServers::Running {
    explicit Running(const MatchOptions& options)
        : lobby(lobbySocket.sender(), nodeSocket.address(), options.seed),
          node(nodeSocket.sender(), options) {
        lobbySocket.serve(lobby, now);
        nodeSocket.serve(node, now);
        if (!options.isStepped) thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            io.run_for(tick);
            node.advance(now = std::chrono::steady_clock::now());
        }
    }

    asio::io_context io;
    Socket lobbySocket{io};
    Socket nodeSocket{io};
    Lobby lobby;
    GroupNode node;
    Moment now = std::chrono::steady_clock::now();
    // Last, so that it ends before the rest.
    std::jthread thread;
};

MatchServers::MatchServers(const MatchOptions& options) : running_(std::make_unique<Running>(options)) {}

MatchServers::~MatchServers() = default;

std::string MatchServers::lobbyAddress() const {
    return running_->lobbySocket.address();
}

void MatchServers::step(Millis time) {
    running_->io.poll();
    running_->node.advance(running_->now += time);
}

}  // namespace kestan2::services
