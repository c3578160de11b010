#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/millis.h"

namespace kestan2 {

struct HttpRequest {
    enum class Method { get, post };

    Method method = Method::get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    // No whole answer came: no address, no connection, a time-out, a broken or oversized body.
    bool isError = true;
    int status = 0;
    std::string body;
    // The body was longer than any answer that the game takes, and so is no whole answer.
    bool tooLarge = false;

    bool succeeded() const { return !isError && status >= 200 && status < 300; }
};

using HttpListener = std::function<void(const HttpResponse&)>;

// A UDP socket that talks to one peer and hears no other. Destroying it closes it.
class UdpLink {
public:
    virtual ~UdpLink() = default;

    virtual void send(std::string_view datagram) = 0;
    // The oldest datagram that has arrived, if any. Never waits.
    virtual std::optional<std::string> receive() = 0;
    // Why the last `receive` gave nothing, when the socket failed. A silent or absent peer is no failure.
    virtual std::optional<std::string> receiveError() const = 0;
};

// A TCP connection of which no call waits. Destroying it closes it.
class TcpLink {
public:
    // `closed`: the peer has ended the connection and all that it sent has been received.
    enum class State { connecting, open, closed, failed };

    virtual ~TcpLink() = default;

    virtual State state() const = 0;
    // Queues the bytes; they go out once the connection is open.
    virtual void send(std::string_view bytes) = 0;
    // Up to `most` of the bytes that have arrived.
    virtual std::string receive(std::size_t most) = 0;
};

class Network {
public:
    virtual ~Network() = default;

    // The listener is called once, from a later `poll`. A URL that is not http or https fails without
    // traffic.
    virtual void request(const HttpRequest& request, HttpListener listener) = 0;
    // Null when no socket can be made. While the host's name is being looked up, datagrams are queued.
    virtual std::unique_ptr<UdpLink> openUdp(const std::string& host, std::uint16_t port) = 0;
    virtual std::unique_ptr<TcpLink> openTcp(const std::string& host, std::uint16_t port) = 0;
    // The one call that waits, and for no longer than `timeout`, the look-up of the name included.
    virtual bool canConnect(const std::string& host, std::uint16_t port, Millis timeout) = 0;

    // Moves all traffic along. Called once a frame.
    virtual void poll() = 0;
};

}  // namespace kestan2
