#include <gmock/gmock.h>

#include "engine/files.h"
#include "fuzz/target.h"
#include "online/libupdata/decompress.h"
#include "online/libupdata/network2.h"
#include "support/fakes.h"
#include "support/temporary_folder.h"

namespace kestan2::fuzz {
namespace {

namespace fs = std::filesystem;
using libupdata::Progress;

// Far more frames than an input can keep anything busy for, each long enough for a time-out to draw near.
void runFrames(Clock& clock, const bool& ended) {
    for (int frame = 0; frame < 5000 && !ended; ++frame) {
        clock.advance(1s);
        clock.endFrame();
    }
}

libupdata::ProgressListener watching(bool& ended) {
    return [&ended](const Progress& progress) {
        EXPECT_FALSE(ended) << "Something was told after the end";
        EXPECT_TRUE(progress.per >= 0 && progress.per <= 100) << progress.per;
        ended = progress.error || progress.complete();
    };
}

std::string number(std::size_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string entry(const std::string& name, const std::string& data) {
    return number(name.size()) + name + number(data.size()) + data;
}

// A bundle is unpacked beside the saves and a link that leads out of the folder.
class BundleTarget : public Target {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> bundles;
        for (const char* name :
             {"guns_images/x/slide.png", "../outside/a", "link/a", "kestan2.db", "note/a"}) {
            bundles.push_back(number(2) + entry("note", "hello") + entry(name, "picture"));
        }
        return bundles;
    }

    void feed(const std::string& bytes) override {
        const TemporaryFolder root;
        const fs::path documents = root / "documents", outside = root / "outside";
        writeWholeFile(documents / "kestan2.db", "saves");
        writeWholeFile(documents / libupdata::bundleName, bytes);
        create_directory(outside);
        create_directory_symlink(outside, documents / "link");

        Clock clock;
        const Lifetime life(clock);
        bool ended = false;
        libupdata::decompress(life.scope(), documents / libupdata::bundleName, watching(ended));
        runFrames(clock, ended);

        EXPECT_EQ(readWholeFile(documents / "kestan2.db"), "saves");
        EXPECT_TRUE(fs::is_empty(outside));
        EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), {}), 2);
    }
};

// Sends what it was given, whatever it is asked, and closes.
class Recital : public TcpLink {
public:
    explicit Recital(std::string bytes) : bytes_(std::move(bytes)) {}

    State state() const override { return bytes_.empty() ? State::closed : State::open; }
    void send(std::string_view) override {}
    std::string receive(std::size_t most) override {
        std::string block = bytes_.substr(0, most);
        bytes_.erase(0, most);
        return block;
    }

private:
    std::string bytes_;
};

// What the server of a bundle sends, as one text for each connection. A form feed parts them.
class DownloadTarget : public Target {
public:
    std::vector<std::string> seeds() override {
        const auto part = [](const std::string& range) {
            return "HTTP/1.1 206 Partial Content\r\nContent-Length: 10\r\nContent-Range: bytes " + range +
                   "/20\r\n\r\n0123456789\f";
        };
        return {"HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n01234567890123456789",
                "HTTP/1.0 302 Found\r\nLocation: http://other.test:81/new\r\n\r\n\f" + part("0-9") +
                    part("10-19")};
    }

    void feed(const std::string& bytes) override {
        for (const bool ranged : {false, true}) fetch(bytes, ranged);
    }

private:
    static constexpr int total = 20;

    void fetch(std::string_view rest, bool ranged) const {
        FakeNetwork network;
        network.tcpPeer = [&rest](const std::string&, std::uint16_t) {
            const std::string text(rest.substr(0, rest.find('\f')));
            if (text.size() < rest.size()) rest.remove_prefix(text.size() + 1);
            return std::make_unique<Recital>(text);
        };
        Clock clock;
        const Lifetime life(clock);
        bool ended = false;
        const fs::path file = folder_ / "data.bin";
        const auto listener = [&, watch = watching(ended)](const Progress& progress) {
            watch(progress);
            EXPECT_TRUE(!progress.complete() || file_size(file) == total);
        };
        libupdata::download(network, life.scope(),
                            {.from = {"update.test", "/data.bin"},
                             .file = file,
                             .total = total,
                             .blockSize = 16,
                             .ranged = ranged,
                             .span = 9},
                            listener);
        runFrames(clock, ended);
        EXPECT_TRUE(ended) << "The download neither ends nor fails";
    }

    TemporaryFolder folder_;
};

}  // namespace

std::unique_ptr<Target> bundleTarget() {
    return std::make_unique<BundleTarget>();
}

std::unique_ptr<Target> downloadTarget() {
    return std::make_unique<DownloadTarget>();
}

}  // namespace kestan2::fuzz
