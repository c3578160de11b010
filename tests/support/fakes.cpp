#include "support/fakes.h"

namespace kestan2 {
namespace {

class FakeUdpLink : public UdpLink {
public:
    explicit FakeUdpLink(std::shared_ptr<FakePeer> peer) : peer_(std::move(peer)) {}
    ~FakeUdpLink() override { peer_->isOpen = false; }

    void send(std::string_view datagram) override { peer_->sent.emplace_back(datagram); }

    std::optional<std::string> receive() override {
        if (peer_->inbox.empty()) return std::nullopt;
        std::string datagram = std::move(peer_->inbox.front());
        peer_->inbox.pop_front();
        return datagram;
    }

    std::optional<std::string> receiveError() const override { return peer_->receiveError; }

private:
    std::shared_ptr<FakePeer> peer_;
};

}  // namespace
namespace {

struct FakeClip : Clip {
    explicit FakeClip(std::filesystem::path file) : file(std::move(file)) {}
    std::filesystem::path file;
};

}  // namespace

ClipRef FakeAudio::loadSound(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? std::make_shared<FakeClip>(file) : nullptr;
}

Channel FakeAudio::play(const ClipRef& clip, const Playback& playback) {
    if (!clip) return Channel::none;
    played.push_back({static_cast<const FakeClip&>(*clip).file, clock ? clock() : 0ms, playback});
    return static_cast<Channel>(played.size());
}

void FakeAudio::stop(Channel channel, Millis) {
    if (channel != Channel::none) played.at(static_cast<std::size_t>(channel) - 1).stopped = true;
}

void FakeAudio::setVolume(Channel channel, float volume) {
    if (channel != Channel::none) played.at(static_cast<std::size_t>(channel) - 1).playback.volume = volume;
}

std::vector<std::string> FakeNetwork::urls(std::string_view part) const {
    std::vector<std::string> found;
    for (const HttpRequest& request : requests) {
        if (request.url.find(part) != std::string::npos) found.push_back(request.url);
    }
    return found;
}

void FakeNetwork::close() {
    real.reset();
    unanswered = 0;
    pending_.clear();
}

void FakeNetwork::request(const HttpRequest& request, HttpListener listener) {
    requests.push_back(request);
    if (!real) return void(pending_.emplace_back(request.url, std::move(listener)));
    ++unanswered;
    real->request(request, [this, listener = std::move(listener)](const HttpResponse& response) {
        --unanswered;
        if (listener) listener(response);
    });
}

std::unique_ptr<UdpLink> FakeNetwork::openUdp(const std::string& host, std::uint16_t port) {
    if (real) return real->openUdp(host, port);
    return std::make_unique<FakeUdpLink>(
        peers.emplace_back(std::make_shared<FakePeer>(FakePeer{host, port})));
}

std::unique_ptr<TcpLink> FakeNetwork::openTcp(const std::string& host, std::uint16_t port) {
    if (real) return real->openTcp(host, port);
    return tcpPeer ? tcpPeer(host, port) : nullptr;
}

bool FakeNetwork::canConnect(const std::string& host, std::uint16_t port, Millis timeout) {
    return real ? real->canConnect(host, port, timeout) : reachable;
}

void FakeNetwork::poll() {
    if (real) real->poll();
    if (slow) return;
    for (const auto& [url, listener] : std::exchange(pending_, {})) {
        HttpResponse response;
        std::size_t longest = 0;
        for (const auto& [part, answer] : answers) {
            if (part.size() < longest || url.find(part) == std::string::npos) continue;
            longest = part.size();
            response = answer;
        }
        listener(response);
    }
}

}  // namespace kestan2
