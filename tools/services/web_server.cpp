#include "services/web_server.h"

#include <httplib.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace kestan2::services {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t largestRequest = 4 << 20;

// The library's own options would let two servers share a port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

std::string WebRequest::operator[](const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

struct WebServer::Running {
    Routes routes;
    std::mutex oneAtATime;
    httplib::Server server;
    int port = 0;
    std::thread listener;

    void answer(const httplib::Request& request, httplib::Response& response) {
        const auto route = routes.find(request.path);
        if (route == routes.end()) return void(response.status = 404);
        try {
            const std::scoped_lock lock(oneAtATime);
            response.set_content(
                route->second({{request.params.begin(), request.params.end()}, request.body}),
                "application/json");
        } catch (const std::exception&) {
            response.status = 400;
        }
    }
};

WebServer::WebServer(Routes routes, std::uint16_t port) : running_(std::make_unique<Running>()) {
    running_->routes = std::move(routes);
    httplib::Server& server = running_->server;
    const auto answer = std::bind_front(&Running::answer, running_.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // An idle connection would hold a thread, and delay the end.
    server.set_keep_alive_max_count(1);
    server.set_payload_max_length(largestRequest);
    server.set_socket_options(reuseAddressOnly);

    running_->port = port == 0                             ? server.bind_to_any_port(loopback)
                     : server.bind_to_port(loopback, port) ? port
                                                           : -1;
    if (running_->port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    running_->listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not yet running would miss the call to stop.
    while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    running_->server.stop();
    running_->listener.join();
}

std::string WebServer::url() const {
    return std::string("http://") + loopback + ":" + std::to_string(running_->port);
}

}  // namespace kestan2::services
