#include "platform/desktop_network.h"

#include <algorithm>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <deque>
#include <future>
#include <set>
#include <thread>

#include "platform/http_client.h"

namespace kestan2 {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using asio::ip::udp;
using SteadyClock = std::chrono::steady_clock;
using Endpoints = std::vector<tcp::endpoint>;

constexpr std::size_t largestDatagram = 65536;
constexpr std::size_t mostQueuedDatagrams = 256;
constexpr std::size_t mostUnreadBytes = 1 << 20;
constexpr Millis connectTimeout = 15s;

// IPv4 first: a datagram cannot find out that nobody listens on the other kind of address.
Endpoints resolve(const std::string& host, std::uint16_t port) {
    asio::io_context io;
    asio::error_code error;
    Endpoints endpoints;
    for (const auto& entry :
         tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::numeric_service, error)) {
        endpoints.push_back(entry.endpoint());
    }
    std::stable_partition(endpoints.begin(), endpoints.end(),
                          [](const tcp::endpoint& at) { return at.address().is_v4(); });
    return endpoints;
}

// A look-up cannot be interrupted, so it gets a thread that nobody waits for.
std::future<Endpoints> lookUp(const std::string& host, std::uint16_t port) {
    std::promise<Endpoints> promise;
    auto future = promise.get_future();
    asio::error_code isName;
    const auto address = asio::ip::make_address(host, isName);
    if (host.empty()) {
        promise.set_value({});
    } else if (!isName) {
        promise.set_value({{address, port}});
    } else {
        std::thread([host, port, promise = std::move(promise)]() mutable {
            promise.set_value(resolve(host, port));
        }).detach();
    }
    return future;
}

bool hasArrived(const std::future<Endpoints>& lookup) {
    return lookup.valid() && lookup.wait_for(0s) == std::future_status::ready;
}

// A socket that the network moves along each frame, for as long as both exist.
class Link {
public:
    using Registry = std::set<Link*>;

    explicit Link(std::shared_ptr<Registry> registry) : registry_(std::move(registry)) {
        registry_->insert(this);
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() { registry_->erase(this); }

    virtual void advance() = 0;

private:
    std::shared_ptr<Registry> registry_;
};

class UdpSocket final : public UdpLink, public Link {
public:
    UdpSocket(std::shared_ptr<Registry> registry, const std::string& host, std::uint16_t port)
        : Link(std::move(registry)), lookup_(lookUp(host, port)) {
        advance();
    }

    bool hasFailed() const { return !lookup_.valid() && !socket_.is_open(); }

    void advance() override {
        if (!hasArrived(lookup_)) return;
        for (const tcp::endpoint& peer : lookup_.get()) {
            asio::error_code error;
            socket_.connect({peer.address(), peer.port()}, error);
            if (!error) socket_.non_blocking(true, error);
            if (!error) break;
            socket_.close(error);
        }
        for (const std::string& datagram : std::exchange(queued_, {})) transmit(datagram);
    }

    void send(std::string_view datagram) override {
        advance();
        if (!lookup_.valid()) return transmit(datagram);
        if (queued_.size() == mostQueuedDatagrams) queued_.pop_front();
        queued_.emplace_back(datagram);
    }

    std::optional<std::string> receive() override {
        advance();
        std::size_t length = 0;
        receiveError_ =
            attempt([&](auto& error) { length = socket_.receive(asio::buffer(inbox_), 0, error); });
        if (receiveError_) return std::nullopt;
        return inbox_.substr(0, length);
    }

    std::optional<std::string> receiveError() const override {
        const bool isSilence = !socket_.is_open() || receiveError_ == asio::error::would_block ||
                               receiveError_ == asio::error::connection_refused;
        if (!receiveError_ || isSilence) return std::nullopt;
        return receiveError_.message();
    }

private:
    // The refusal of an earlier datagram is reported by the next call, in place of that call's own work.
    static asio::error_code attempt(const auto& operation) {
        asio::error_code error;
        operation(error);
        if (error == asio::error::connection_refused) operation(error);
        return error;
    }

    void transmit(std::string_view datagram) {
        attempt([&](auto& error) { socket_.send(asio::buffer(datagram), 0, error); });
    }

    std::future<Endpoints> lookup_;
    asio::io_context io_;
    udp::socket socket_{io_};
    std::deque<std::string> queued_;
    asio::error_code receiveError_;
    std::string inbox_ = std::string(largestDatagram, '\0');
};

class TcpSocket final : public TcpLink, public Link {
public:
    TcpSocket(std::shared_ptr<Registry> registry, const std::string& host, std::uint16_t port)
        : Link(std::move(registry)), lookup_(lookUp(host, port)) {
        connect();
    }

    // The end of the connection shows only when all that came before it has been taken.
    State state() const override { return unread_.empty() ? state_ : State::open; }

    void advance() override {
        if (state_ == State::connecting) connect();
        if (state_ == State::open) read();
        if (state_ == State::open) write();
    }

    void send(std::string_view bytes) override {
        if (state_ == State::connecting || state_ == State::open) unsent_ += bytes;
        advance();
    }

    std::string receive(std::size_t most) override {
        advance();
        std::string bytes = unread_.substr(0, most);
        unread_.erase(0, most);
        return bytes;
    }

private:
    void connect() {
        if (hasArrived(lookup_)) {
            asio::async_connect(socket_, lookup_.get(), [this](asio::error_code error, const tcp::endpoint&) {
                if (!error) socket_.non_blocking(true, error);
                if (!error) socket_.set_option(tcp::no_delay(true), error);
                state_ = error ? State::failed : State::open;
            });
        }
        io_.restart();
        io_.poll();
        if (state_ == State::connecting && SteadyClock::now() > deadline_) state_ = State::failed;
    }

    void read() {
        std::array<char, 16384> chunk;
        asio::error_code error;
        while (!error && unread_.size() < mostUnreadBytes) {
            unread_.append(chunk.data(), socket_.read_some(asio::buffer(chunk), error));
        }
        note(error);
    }

    void write() {
        asio::error_code error;
        if (!unsent_.empty()) unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
        note(error);
    }

    void note(const asio::error_code& error) {
        if (error && error != asio::error::would_block) {
            state_ = error == asio::error::eof ? State::closed : State::failed;
        }
    }

    std::future<Endpoints> lookup_;
    asio::io_context io_;
    tcp::socket socket_{io_};
    SteadyClock::time_point deadline_ = SteadyClock::now() + connectTimeout;
    State state_ = State::connecting;
    std::string unsent_;
    std::string unread_;
};

class DesktopNetwork final : public Network {
public:
    void request(const HttpRequest& request, HttpListener listener) override {
        http_.request(request, std::move(listener));
    }

    std::unique_ptr<UdpLink> openUdp(const std::string& host, std::uint16_t port) override {
        auto socket = std::make_unique<UdpSocket>(links_, host, port);
        return socket->hasFailed() ? nullptr : std::move(socket);
    }

    std::unique_ptr<TcpLink> openTcp(const std::string& host, std::uint16_t port) override {
        return std::make_unique<TcpSocket>(links_, host, port);
    }

    bool canConnect(const std::string& host, std::uint16_t port, Millis timeout) override {
        const auto deadline = SteadyClock::now() + timeout;
        auto lookup = lookUp(host, port);
        if (lookup.wait_until(deadline) != std::future_status::ready) return false;
        asio::io_context io;
        tcp::socket socket(io);
        bool connected = false;
        asio::async_connect(socket, lookup.get(),
                            [&](asio::error_code error, const tcp::endpoint&) { connected = !error; });
        io.run_until(deadline);
        return connected;
    }

    void poll() override {
        for (Link* link : *links_) link->advance();
        http_.poll();
    }

private:
    std::shared_ptr<Link::Registry> links_ = std::make_shared<Link::Registry>();
    platform::HttpClient http_;
};

}  // namespace

std::unique_ptr<Network> openNetwork() {
    return std::make_unique<DesktopNetwork>();
}

}  // namespace kestan2
