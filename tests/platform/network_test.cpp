#include <gtest/gtest.h>
#include <httplib.h>

#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <atomic>
#include <thread>

#include "platform/desktop_network.h"

namespace kestan2 {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using asio::ip::udp;
using SteadyClock = std::chrono::steady_clock;

class NetworkTest : public testing::Test {
protected:
    bool pollUntil(const std::function<bool()>& isDone) {
        for (const auto deadline = SteadyClock::now() + 10s; SteadyClock::now() < deadline;) {
            network->poll();
            if (isDone()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    std::unique_ptr<Network> network = openNetwork();
    asio::io_context io;
    const asio::ip::address loopback = asio::ip::address_v4::loopback();
    // Takes connections, and says nothing unless the test does.
    tcp::acceptor acceptor{io, {loopback, 0}};
    const std::uint16_t port = acceptor.local_endpoint().port();
};

class HttpTest : public NetworkTest {
protected:
    void SetUp() override {
        server.Post("/echo", [this](const httplib::Request& in, httplib::Response& out) {
            ++echoes;
            out.body = in.get_header_value("Content-Type") + in.get_header_value("Accept") + "|" + in.body;
        });
        server.Get("/huge", [](const auto&, auto& out) { out.body.assign(2 << 20, 'x'); });
        server.Get("/circle", [](const auto&, auto& out) { out.set_redirect("/circle"); });
        server.Get("/moved", [](const auto&, auto& out) { out.set_redirect("/missing"); });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        pollUntil([this] { return server.is_running(); });
    }

    void TearDown() override {
        network.reset();
        server.stop();
    }

    HttpResponse answerTo(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        network->request(request, [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer);
        EXPECT_TRUE(pollUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }

    httplib::Server server;
    std::string base;
    std::atomic<int> echoes = 0;
    std::jthread serving;
};

TEST_F(HttpTest, SendsHeadersAndBodyAsGivenAndReportsTheStatus) {
    const std::string body("a\0b", 3);
    const HttpResponse echo =
        answerTo({HttpRequest::Method::post, base + "/echo", {{"Content-Type", "x/y"}}, body});
    EXPECT_TRUE(echo.succeeded());
    EXPECT_EQ(echo.body, "x/y|" + body);

    const HttpResponse missing = answerTo({.url = base + "/moved"});
    EXPECT_FALSE(missing.isError);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpTest, FailsFromALaterPoll) {
    acceptor.close();
    for (const std::string& url :
         {std::string(), std::string("file:///etc/passwd"), base.substr(7), base + "/huge", base + "/circle",
          "http://127.0.0.1:" + std::to_string(port)}) {
        const HttpResponse answer = answerTo({.url = url});
        EXPECT_TRUE(answer.isError) << url;
        EXPECT_EQ(answer.tooLarge, url == base + "/huge") << url;
    }
    EXPECT_TRUE(answerTo({.url = base, .headers = {{"A", "b\r\nC: d"}}}).isError);
}

TEST_F(HttpTest, LastRequestsGoOutAtExitButASilentServerDoesNotHoldItUp) {
    const auto unheard = [](const HttpResponse&) { ADD_FAILURE(); };
    network->request({.url = "http://127.0.0.1:" + std::to_string(port)}, unheard);
    network->request({HttpRequest::Method::post, base + "/echo"}, unheard);
    const auto start = SteadyClock::now();
    network.reset();
    EXPECT_LT(SteadyClock::now() - start, 3s);
    EXPECT_EQ(echoes, 1);
}

TEST_F(NetworkTest, UdpQueuesDuringTheLookUpAndHearsOnlyItsPeer) {
    udp::socket peer(io, {loopback, 0}), stranger(io, {loopback, 0});
    const auto link = network->openUdp("localhost", peer.local_endpoint().port());
    link->send("hello");
    ASSERT_TRUE(pollUntil([&] { return peer.available() > 0; }));
    std::string heard(5, ' ');
    udp::endpoint player;
    peer.receive_from(asio::buffer(heard), player);
    EXPECT_EQ(heard, "hello");

    const std::string large(65000, 'x');
    stranger.send_to(asio::buffer(heard), player);
    peer.send_to(asio::buffer(large), player);
    std::optional<std::string> datagram;
    ASSERT_TRUE(pollUntil([&] { return (datagram = link->receive()).has_value(); }));
    EXPECT_EQ(datagram, large);
    EXPECT_FALSE(link->receive());
    EXPECT_FALSE(link->receiveError());
}

TEST_F(NetworkTest, UdpLosesNothingToAnEarlierRefusal) {
    udp::socket peer(io, {loopback, 0});
    const udp::endpoint address = peer.local_endpoint();
    peer.close();
    const auto link = network->openUdp("127.0.0.1", address.port());
    link->send("refused");
    EXPECT_FALSE(link->receive());
    EXPECT_FALSE(link->receiveError());
    link->send("lost");
    peer = udp::socket(io, address);
    link->send("found");
    EXPECT_TRUE(pollUntil([&] { return peer.available() == 5; }));
}

TEST_F(NetworkTest, TcpIsClosedOnlyWhenAllHasBeenReceived) {
    const auto link = network->openTcp("localhost", port);
    link->send("ask");
    ASSERT_TRUE(pollUntil([&] { return link->state() == TcpLink::State::open; }));
    tcp::socket peer = acceptor.accept();
    std::string question(3, ' ');
    peer.receive(asio::buffer(question));
    peer.send(asio::buffer(question + "ed"));
    peer.close();

    std::string answer;
    EXPECT_TRUE(pollUntil([&] {
        answer += link->receive(2);
        return link->state() == TcpLink::State::closed;
    }));
    EXPECT_EQ(answer, "asked");
}

TEST_F(NetworkTest, TellsWhenNobodyListens) {
    EXPECT_TRUE(network->canConnect("localhost", port, 5s));
    acceptor.close();
    for (const char* host : {"127.0.0.1", ""}) {
        EXPECT_FALSE(network->canConnect(host, port, 5s));
        const auto link = network->openTcp(host, port);
        EXPECT_TRUE(pollUntil([&] { return link->state() == TcpLink::State::failed; }));
    }
}

}  // namespace
}  // namespace kestan2
