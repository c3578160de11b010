#include "online/libupdata/network2.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/log.h"

namespace kestan2::libupdata {
namespace {

constexpr Millis patience = 60s;
constexpr int mostTimeouts = 11;
constexpr int mostAttempts = 100000;
// A server that only ever sends the beginning would otherwise use up all the attempts.
constexpr int mostRestarts = 10;
constexpr int mostRedirectsInARow = 10;
constexpr std::size_t headerPiece = 1024;
constexpr std::size_t longestHeader = 16 * headerPiece;

class Download {
public:
    Download(Network& network, DownloadOrder order, ProgressListener listener)
        : network_(network), order_(std::move(order)), listener_(std::move(listener)) {}

    void start(Step frames) {
        frames_ = std::move(frames);
        emptyFile();
        file_ ? connect() : fail();
    }

    void onFrame(Millis elapsed) {
        const bool inBody = attempt_.status != 0;
        const std::string bytes =
            attempt_.link->receive(inBody ? static_cast<std::size_t>(order_.blockSize) : headerPiece);
        if (bytes.empty()) return wait(elapsed);
        attempt_.silence = 0ms;
        inBody ? takeBody(bytes) : takeHeader(bytes);
    }

private:
    // One request, on a connection of its own.
    struct Attempt {
        std::unique_ptr<TcpLink> link;
        std::string header;
        // 0 until the header has been accepted.
        int status = 0;
        bool brought = false;
        Millis silence{0};
    };

    void emptyFile() {
        file_ = std::ofstream(order_.file, std::ios::binary);
        offset_ = 0;
    }

    void connect() {
        attempt_ = {};
        if (++attempts_ > mostAttempts || !order_.from.valid()) return fail();
        attempt_.link = network_.openTcp(order_.from.hostName(), order_.from.port());
        if (!attempt_.link) return fail();

        const std::int64_t last =
            offset_ + order_.span <= order_.total ? offset_ + order_.span : order_.total - 1;
        attempt_.link->send(
            requestText(order_.from, order_.ranged ? fmt::format("{}-{}", offset_, last) : ""));
    }

    void wait(Millis elapsed) {
        const bool tooLong = (attempt_.silence += elapsed) >= patience;
        switch (attempt_.link->state()) {
        case TcpLink::State::connecting: return tooLong ? fail() : void();
        case TcpLink::State::open: return tooLong ? timeOut() : void();
        // Only a range may end before the whole has come.
        case TcpLink::State::closed: return attempt_.status == 206 && attempt_.brought ? connect() : fail();
        case TcpLink::State::failed: return fail();
        }
    }

    void timeOut() {
        logLine("timeout======");
        if (++timeoutCount_ <= mostTimeouts) return connect();
        logLine("allTimeout");
        fail();
    }

    void takeHeader(const std::string& bytes) {
        constexpr std::string_view emptyLine = "\r\n\r\n";
        const std::string& text = attempt_.header += bytes;
        const auto end = text.find(emptyLine);
        if (end == text.npos) return text.size() > longestHeader ? fail() : void();

        const ResponseHeader header = readHeader(std::string_view(text).substr(0, end));
        if (header.fields.contains("location")) return redirect(header.fields.at("location"));
        redirects_ = 0;
        if (!accept(header)) return fail();
        if (end + emptyLine.size() < text.size()) takeBody(text.substr(end + emptyLine.size()));
    }

    void redirect(std::string_view target) {
        order_.from = order_.from.follow(target);
        ++redirects_ > mostRedirectsInARow ? fail() : connect();
    }

    // Whether the body is the bundle, either from its start or from where the file ends.
    bool accept(const ResponseHeader& header) {
        const auto field = [&](const char* name, const std::string& ifAbsent) {
            return header.fields.contains(name) ? header.fields.at(name) : ifAbsent;
        };
        if (field("transfer-encoding", "identity") != "identity") return false;
        attempt_.status = header.status;

        if (header.status == 200) {
            emptyFile();
            return byteCount(field("content-length", std::to_string(order_.total))) == order_.total;
        }
        const std::string range = field("content-range", fmt::format("bytes {}-", offset_));
        if (range.starts_with("bytes 0-") && offset_ > 0 && ++restarts_ <= mostRestarts) emptyFile();
        return header.status == 206 && order_.ranged && range.starts_with(fmt::format("bytes {}-", offset_));
    }

    void takeBody(const std::string& bytes) {
        offset_ += std::ssize(bytes);
        if (offset_ > order_.total || !file_.write(bytes.data(), std::ssize(bytes)).flush()) return fail();
        attempt_.brought = true;
        if (offset_ == order_.total) stop();
        listener_({.per = 100.0 * static_cast<double>(offset_) / static_cast<double>(order_.total)});
    }

    void fail() {
        stop();
        listener_({.error = true});
    }

    void stop() {
        frames_.cancel();
        attempt_.link.reset();
        file_.close();
    }

    Network& network_;
    DownloadOrder order_;
    ProgressListener listener_;
    Step frames_;
    std::ofstream file_;
    // The length of the file.
    std::int64_t offset_ = 0;
    Attempt attempt_;
    int attempts_ = 0;
    int timeoutCount_ = 0;
    int redirects_ = 0;
    int restarts_ = 0;
};

}  // namespace

void download(Network& network, const Scope& scope, DownloadOrder order, ProgressListener listener) {
    const auto running = std::make_shared<Download>(network, std::move(order), std::move(listener));
    running->start(scope.eachFrame([running](Millis elapsed) { running->onFrame(elapsed); }));
}

}  // namespace kestan2::libupdata
