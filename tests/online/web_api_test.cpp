// The game against real HTTP peers.

#include <asio.hpp>
#include <thread>

#include "services/services.h"
#include "support/rig.h"

namespace kestan2 {
namespace {

using namespace testing;

RigOptions playing(const std::string& url, Player player, const std::string& deviceId = "a b&c") {
    return {.player = player,
            .settings = {.addresses = {.gameApiBase = url, .rewardApiBase = url}},
            .device = {.id = deviceId},
            .realNetwork = true};
}

void settle(Rig& rig) {
    ASSERT_TRUE(rig.runUntil([&] { return rig.game().topCount > 0 && rig.network.unanswered == 0; }));
    rig.run(1s);
}

void askForRestore(Rig& rig) {
    ASSERT_TRUE(rig.runUntil([&] { return bool(rig.shown("btn_cancel")); }));
    rig.tap("btn_cancel");
    rig.tap("btn_yes");
}

TEST(WebApi, WhatWasPlayedComesBackAfterTheStoreIsDeleted) {
    const services::Services peer;
    Rig rig(playing(peer.url(), Player::regular));
    settle(rig);
    rig.calendar.now += 24h;
    rig.tap({400, 400});
    rig.db().addCustom("m4a1", "module_upper_b", "m4a1_module_upper_b07");
    Server& server = rig.game().server;
    server.setCustomRequest("m4a1");
    server.setPointRequest(120);
    server.setPlayPointRequest(340);
    server.setAmmoRequest("45acp", 56);
    server.setUnlockGunRequest("ppk");
    server.setIssueRequest({.win = 1, .lose = 2, .dis = 3, .draw = 4});
    settle(rig);

    rig.quit();
    ASSERT_TRUE(std::filesystem::remove(rig.documents() / "kestan2.db"));
    rig.launch();
    askForRestore(rig);
    ASSERT_TRUE(rig.runUntil([&] { return rig.sees("Repair sucess"); }));

    const Db& db = rig.db();
    EXPECT_THAT(db.getItem(), ElementsAre(Field(&BuyHistoryRow::date, "2013/04/06 12:00:00")));
    EXPECT_THAT(db.fittedItemIds("m4a1"), ElementsAre("m4a1_module_upper_b07"));
    EXPECT_EQ(db.getPoint().point, 120);
    EXPECT_EQ(db.getPlayPoint().point, 340);
    EXPECT_EQ(db.getStockAmmo("45acp"), 56);
    EXPECT_EQ(db.getIssue().dis, 3);
    EXPECT_TRUE(db.selectUnlockGun("ppk") && db.getPlayDateNow());

    for (const HttpRequest& request : rig.network.requests) {
        SCOPED_TRACE(request.url);
        if (request.url.find("/api/reward/") == std::string::npos) {
            EXPECT_THAT(request.url, HasSubstr("/?uid=a%20b%26c"));
            EXPECT_THAT(request.headers, ElementsAre(Pair("Content-Type", "application/json; charset=utf-8"),
                                                     Pair("ACCEPT-LANGUAGE", "ja")));
        } else if (request.method == HttpRequest::Method::post) {
            EXPECT_EQ(request.body,
                      R"(api={"device_id":"a b&c","app":"kestan2","dls":["ferngrove","tilecharm"]})");
        } else {
            EXPECT_EQ(request.url, peer.url() + "/api/reward/approve/?dl=kestan2&device_id=a%20b%26c");
            EXPECT_THAT(request.headers, IsEmpty());
        }
    }
}

TEST(WebApi, InvitationsRewardsAndPromotionCodesPayOnce) {
    const services::Services peer;
    std::string key;
    {
        Rig host(playing(peer.url(), Player::regular, "host"));
        host.game().server.invite([&](const InviteAnswer& answer) { key = answer.key; });
        host.network.request({.url = peer.url() + "/api/reward/approve/?dl=tilecharm&device_id=guest"}, {});
        settle(host);
    }
    {
        Rig guest(playing(peer.url(), Player::newcomer, "guest"));
        settle(guest);
        EXPECT_EQ(guest.db().getPlayPoint().point, 2000);
        for (const char digit : key) guest.tap(std::string(1, digit));
        guest.tap("btn_yes");
        for (int twice = 0; twice < 2; ++twice) {
            guest.game().server.sendPromotionCode("20130405", 2000, [](bool) {});
        }
        settle(guest);
        guest.restart();
        settle(guest);
        EXPECT_EQ(guest.db().getPlayPoint().point, 4000);
        EXPECT_EQ(guest.db().getPoint().point, 2000);
    }
    Rig host(playing(peer.url(), Player::regular, "host"));
    settle(host);
    host.open(Page::top);
    settle(host);
    EXPECT_EQ(host.db().getPlayPoint().point, 2000);
}

// Sends the same bytes to everyone who asks, and hangs up. With none to send it never answers.
class BrokenServer {
public:
    explicit BrokenServer(std::string bytes) : bytes_(std::move(bytes)) {
        if (!bytes_.empty()) accept();
        thread_ = std::jthread([this] { io_.run(); });
    }
    ~BrokenServer() { io_.stop(); }

    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
    }

private:
    void accept() {
        acceptor_.async_accept([this](std::error_code error, asio::ip::tcp::socket client) {
            std::string request;
            asio::read_until(client, asio::dynamic_buffer(request), "\r\n\r\n", error);
            asio::write(client, asio::buffer(bytes_), error);
            accept();
        });
    }

    std::string bytes_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::address_v4::loopback(), 0}};
    std::jthread thread_;
};

TEST(WebApi, ABrokenServerChangesNothing) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string copy = R"({"point": 5, "error": 0, "invite_user": 1})";
    for (const std::string& bytes :
         {std::string(), std::string("\xff\xfe rubbish"), ok + "\r\n\xff{]",
          ok + "Content-Length: 99\r\n\r\n" + copy, "HTTP/1.1 500 No\r\n\r\n" + copy,
          ok + "\r\n" + copy + std::string(8 << 20, ' ')}) {
        SCOPED_TRACE(bytes.substr(0, 40));
        const BrokenServer server(bytes);
        Rig rig(playing(server.url(), Player::newcomer));
        rig.game().server.sendPromotionCode("1", 2000, [](bool) { ADD_FAILURE(); });
        rig.game().server.invitePoint([](int) { ADD_FAILURE(); });
        askForRestore(rig);
        if (bytes.empty()) {
            rig.run(2s);
            EXPECT_TRUE(rig.seesImage("waiting_ind.png"));
        } else {
            settle(rig);
            EXPECT_TRUE(rig.sees("Repair failed."));
        }
        EXPECT_EQ(rig.db().getPoint().point, 0);
        EXPECT_EQ(rig.db().getConfig().repair_flag, RepairFlag::unsettled);
    }
}

}  // namespace
}  // namespace kestan2
