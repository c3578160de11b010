#include <fmt/core.h>
#include <httplib.h>

#include <future>
#include <sstream>

#include "engine/files.h"
#include "online/libupdata/decompress.h"
#include "support/rig.h"

namespace kestan2::libupdata {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

std::string number(std::size_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string entry(const std::string& name, const std::string& data) {
    return number(name.size()) + name + number(data.size()) + data;
}

const std::string picture = "<" + std::string(946, 'p') + ">";
// 1000 bytes.
const std::string bundle = number(2) + entry("guns_images/x/slide.png", picture) + entry("note", "hello");

// A run of the update chain, and the events that it sends.
struct Updater {
    explicit Updater(RigOptions options = {.frame = 100ms}) : rig(std::move(options)) {
        Updata& updata = rig.game().updata;
        const auto note = [this](const char* stage) {
            return [this, stage](const Progress& progress) {
                if (progress.error || progress.complete()) {
                    ends.push_back(stage + std::string(progress.error ? " failed" : ""));
                }
            };
        };
        updata.GetContentUpdatedEvent.listen(rig.game().scope(), note("download"));
        updata.ExtractUpdatedEvent.listen(rig.game().scope(), note("unpacking"));
    }

    void start() { rig.game().updata.start({"kestan2", 140, 150, "JP"}); }

    void expectTheFiles() {
        EXPECT_THAT(ends, ElementsAre("download", "unpacking"));
        EXPECT_EQ(readWholeFile(rig.documents() / "guns_images/x/slide.png"), picture);
        EXPECT_EQ(readWholeFile(rig.documents() / "note"), "hello");
        EXPECT_FALSE(exists(rig.documents() / "data.bin"));
    }

    std::vector<std::string> ends;
    Rig rig;
};

TEST(Update, ARangedDownloadSurvivesARedirectAndATimeOutOverRealSockets) {
    ASSERT_EQ(bundle.size(), 1000);
    httplib::Server server;
    const std::string host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::mutex lock;
    std::vector<std::string> ranges;
    std::promise<void> stalled, released;
    const auto answer = [&](const std::string& path, const std::string& body) {
        server.Get(path, [body](auto&, auto& response) { response.set_content(body, "text/plain"); });
    };
    answer("/api/getDlUrl.php", host + " url /old true 400 128\n");
    answer("/api/contentLength.php", "1000\n");
    server.Get("/old", [&](auto&, auto& response) { response.set_redirect("http://" + host + "/new"); });
    server.Get("/new", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_content(bundle, "application/octet-stream");
        std::unique_lock held(lock);
        ranges.push_back(request.get_header_value("Range"));
        if (ranges.size() != 2) return;
        held.unlock();
        stalled.set_value();
        released.get_future().wait();
    });
    server.set_keep_alive_max_count(1);
    const std::jthread listener([&] { server.listen_after_bind(); });

    Updater updater({.settings = {.addresses = {.updateApiBase = "http://" + host}}, .realNetwork = true});
    updater.start();
    EXPECT_TRUE(updater.rig.runUntil(
        [stall = stalled.get_future().share()] { return stall.wait_for(0s) == std::future_status::ready; }));
    updater.rig.run(61s);
    EXPECT_TRUE(updater.rig.runUntil([&] { return updater.ends.size() == 2; }));
    released.set_value();
    server.stop();

    updater.expectTheFiles();
    const std::scoped_lock held(lock);
    EXPECT_THAT(ranges, ElementsAre("bytes=0-400", "bytes=401-801", "bytes=401-801", "bytes=802-999"));
    EXPECT_THAT(updater.rig.network.urls(".php"),
                ElementsAre(testing::EndsWith("?from_id=140&to_id=150&app=kestan2&contry=JP"),
                            testing::EndsWith("?from_id=140&to_id=150&app=kestan2")));
}

// What a host says on one connection, and how the connection stands afterwards.
struct Reply {
    std::string bytes;
    TcpLink::State then = TcpLink::State::closed;
};

struct ScriptedLink : TcpLink {
    explicit ScriptedLink(Reply reply) : reply(std::move(reply)) {}

    State state() const override { return reply.bytes.empty() ? reply.then : State::open; }
    void send(std::string_view) override {}
    std::string receive(std::size_t most) override {
        std::string piece = reply.bytes.substr(0, std::min<std::size_t>(most, 300));
        reply.bytes.erase(0, piece.size());
        return piece;
    }

    Reply reply;
};

struct Script {
    std::string name;
    // The last one is repeated.
    std::vector<Reply> replies;
    std::size_t connections = 1;
    std::string description = "host url /file false 0 256";
    std::string length = "1000";
};

void play(Updater& updater, const Script& script) {
    std::size_t connections = 0;
    updater.rig.network.answer("getDlUrl", script.description);
    updater.rig.network.answer("contentLength", script.length);
    updater.rig.network.tcpPeer = [&](const std::string&, std::uint16_t port) {
        EXPECT_EQ(port, 80);
        return std::make_unique<ScriptedLink>(
            script.replies.at(std::min(connections++, script.replies.size() - 1)));
    };
    updater.start();
    EXPECT_TRUE(updater.rig.runUntil([&] { return !updater.ends.empty(); }, 15min));
    updater.rig.run(1s);
    EXPECT_EQ(connections, script.connections);
}

const std::string ok = "HTTP/1.1 200 OK\r\n\r\n";
const std::string ranged = "host url /file true 400 256";
const Reply silence{"", TcpLink::State::open};

std::string part(int from) {
    return fmt::format("HTTP/1.1 206 Partial\r\nContent-Range: bytes {}-{}/1000\r\n\r\n{}", from, from + 400,
                       bundle.substr(from, 401));
}

TEST(Update, ABodyThatStartsOverStartsTheFileOver) {
    std::vector<Reply> patient(11, silence);
    patient.push_back({ok + bundle});
    for (const Script& script : std::vector<Script>{
             {"a retry without a range",
              {{ok + bundle.substr(0, 500), TcpLink::State::open}, {ok + bundle}},
              2},
             {"a range that is ignored", {{part(0)}, {ok + bundle}}, 2, ranged},
             {"a long header", {{"HTTP/1.1 200 OK\r\nX: " + std::string(1179, 'x') + "\r\n\r\n" + bundle}}},
             {"eleven time-outs", patient, 12}}) {
        SCOPED_TRACE(script.name);
        Updater updater;
        play(updater, script);
        updater.expectTheFiles();
    }
}

TEST(Update, WhatIsNotTheWholeBundleIsAFailedDownload) {
    for (const Script& script : std::vector<Script>{
             {"an error page", {{"HTTP/1.1 404 Not Found\r\n\r\n" + bundle}}},
             {"a short body", {{ok + bundle.substr(0, 999)}}},
             {"a long body", {{ok + bundle + "more"}}},
             {"a short body for a range", {{ok + "sorry"}}, 1, ranged},
             {"the wrong range", {{part(0)}, {part(500)}}, 2, ranged},
             {"always the first range", {{part(0)}}, 12, ranged},
             {"an empty range", {{"HTTP/1.1 206 Partial\r\n\r\n"}}, 1, ranged},
             {"a refused connection", {{"", TcpLink::State::failed}}, 1, ranged},
             {"twelve time-outs", {silence}, 12},
             {"endless redirects", {{"HTTP/1.1 302 Found\r\nlocation: /file\r\n\r\n"}}, 11},
             {"a line feed in a redirect", {{"HTTP/1.1 302 Found\r\nLocation: http://host/a\nb\r\n\r\n"}}},
             {"a line break in the path", {}, 0, "host url /a\r\nEvil:1 false 0 256"},
             {"a tab in the host", {}, 0, "ho\tst url /a false 0 256"},
             {"no URL", {}, 0, "host"},
             {"no length", {}, 0, ranged, "0"}}) {
        SCOPED_TRACE(script.name);
        Updater updater;
        play(updater, script);
        EXPECT_THAT(updater.ends, ElementsAre("download failed"));
        EXPECT_FALSE(exists(updater.rig.documents() / "data.bin"));
    }
}

TEST(Update, ABundleThatCannotBeUnpackedStaysUntilTheAppExits) {
    const std::string hostile = number(2) + entry("first", "1") + entry("../second", "2");
    Updater updater;
    play(updater, {.replies = {{ok + hostile}}, .length = std::to_string(hostile.size())});
    EXPECT_THAT(updater.ends, ElementsAre("download", "unpacking failed"));

    EXPECT_TRUE(exists(updater.rig.documents() / "data.bin"));
    updater.rig.quit();
    EXPECT_FALSE(exists(updater.rig.documents() / "data.bin"));
}

TEST(Unpacking, ABundleTellsItsNumberOfFiles) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / bundleName;
    EXPECT_EQ(getFileNumbers(file), 0);
    ASSERT_TRUE(writeWholeFile(file, bundle));
    EXPECT_EQ(getFileNumbers(file), 2);
}

TEST(Unpacking, AHostileEntryIsAnErrorAndWritesNothing) {
    const TemporaryFolder outside;
    const fs::path directory = outside.path() / "documents";
    fs::create_directory(directory);
    fs::create_directory_symlink(outside.path(), directory / "link");

    for (const std::string& bytes :
         {entry("../escaped", "x"), entry("a/../../escaped", "x"), entry(outside.path() / "escaped", "x"),
          entry("link/escaped", "x"), entry("..\\escaped", "x"), entry(std::string("a\0b", 3), "x"),
          entry("a/", "x"), entry("kestan2.db", "x"), entry("./kestan2.db", "x"), entry("data.bin", "x"),
          number(0xffffffff) + "name", number(1) + "a" + number(0xffffffff) + "data", std::string(2, '\0')}) {
        std::istringstream stream(bytes);
        EXPECT_EQ(unpackNext(stream, directory), Unpacked::error) << testing::PrintToString(bytes);
    }
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(outside.path()), {}), 2);
}

}  // namespace
}  // namespace kestan2::libupdata
