#include <httplib.h>

#include <regex>
#include <thread>

#include "engine/text.h"
#include "support/rig.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(OAuth, SignsTheWorkedExamplesOfRfc5849) {
    const oauth::Credentials printer{"dpf43f3p2l4k3l03", "kd94hf93k423kf44"};
    const std::vector<std::pair<oauth::Request, std::string>> examples{
        {{.url = "https://photos.example.net/initiate",
          .consumer = printer,
          .timestamp = 137131200,
          .nonce = "wIjqoS",
          .protocol = {{"oauth_callback", "http://printer.example.com/ready"}}},
         "74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D"},
        {{.url = "https://photos.example.net:443/token",
          .consumer = printer,
          .token = {"hh5s93j4hdidpola", "hdhd0244k9j7ao03"},
          .timestamp = 137131201,
          .nonce = "walatlh",
          .protocol = {{"oauth_verifier", "hfdp7dh39dks9884"}}},
         "gKgrFCywp7rO0OXSjdot%2FIHF7IU%3D"},
        {{.method = "GET",
          .url = "http://PHOTOS.example.net/photos?file=vacation.jpg&size=original",
          .consumer = printer,
          .token = {"nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"},
          .timestamp = 137131202,
          .nonce = "chapoH"},
         "MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D"}};
    for (const auto& [request, signature] : examples) {
        EXPECT_THAT(oauth::authorization(request), testing::EndsWith("oauth_signature=\"" + signature + '"'));
    }

    EXPECT_EQ(
        oauth::baseString({.url = "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b",
                           .form = {{"c2", ""}, {"a3", "2 q"}},
                           .consumer = {"9djdj82h48djs9d2"},
                           .token = {"kkk9d7dh3k39sjv7"},
                           .timestamp = 137131201,
                           .nonce = "7d8f3e4a"}),
        "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D"
        "%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a"
        "%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%"
        "3Dkkk9d7dh3k39sjv7");
}

const std::string callback = "http://maker.test/ready";

// A player who posts to the service at `base`, and what the posts have come to.
struct Poster {
    explicit Poster(const std::string& base = "http://blog.test", bool realNetwork = false)
        : rig({.settings =
                   {.addresses = {.gameApiBase = base,
                                  .microblog = {"key", "key-secret", callback, base + "/oauth/request_token",
                                                base + "/oauth/authorize", base + "/oauth/access_token"}}},
               .realNetwork = realNetwork}) {
        rig.network.answer("request_token", "oauth_token=asked&oauth_token_secret=asked-secret");
        rig.network.answer("access_token", "oauth_token=held&oauth_token_secret=held-secret");
    }

    void tweet(const std::string& jpeg = "jpeg") {
        const auto note = [this](const char* word) { return [this, word] { told.emplace_back(word); }; };
        rig.game().twitter().tweet({note("success"), note("failed"), note("cancel")}, "Kestan2:銃", jpeg);
        rig.run(50ms);
    }

    bool load(const std::string& address) {
        const bool loads = rig.phone.popupLoads(address);
        rig.run(50ms);
        return loads;
    }

    std::string storedToken() { return rig.db().getConfig().twitter_access_token; }

    std::vector<std::string> told;
    Rig rig;
};

// The service and the receiver of the post, on a loopback port. It refuses what is not signed with its
// secrets.
class Service {
public:
    Service() {
        route("/oauth/request_token", {}, {{"oauth_callback", callback}},
              "oauth_token=a%2Bb&oauth_token_secret=s1");
        route("/oauth/access_token", {"a+b", "s1"}, {{"oauth_verifier", "v 1"}},
              "oauth_token=held&oauth_token_secret=held-secret&user_id=7");
        route("/api/", {"held", "held-secret"}, {}, "{}");
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Service() { server_.stop(); }

    std::string url;
    httplib::MultipartFormDataMap posted;

private:
    void route(const std::string& path, const oauth::Credentials& token, const oauth::Parameters& protocol,
               const std::string& answer) {
        server_.Post(path, [=, this](const httplib::Request& request, httplib::Response& response) {
            const std::string header = request.get_header_value("Authorization");
            std::smatch found;
            std::regex_search(header, found, std::regex(R"re(timestamp="(\d+)", oauth_nonce="(\w+)")re"));
            const std::string expected = oauth::authorization({.url = url + path,
                                                               .consumer = {"key", "key-secret"},
                                                               .token = token,
                                                               .timestamp = std::stoll(found[1]),
                                                               .nonce = found[2],
                                                               .protocol = protocol});
            // This server hands over its headers percent-decoded.
            const bool signedWell = header == url_decode(expected);
            response.status = signedWell && nonces_.insert(found[2]).second ? 200 : 401;
            response.set_header("Connection", "close");
            response.set_content(answer, "text/plain");
            posted = request.files;
        });
    }

    std::set<std::string> nonces_;
    httplib::Server server_;
    std::jthread thread_;
};

TEST(Twitter, SignsInAndThenPostsOverRealSocketsWithoutLoggingASecret) {
    Service service;
    Poster poster(service.url, true);
    Rig& rig = poster.rig;
    testing::internal::CaptureStderr();
    poster.tweet();
    EXPECT_TRUE(rig.runUntil([&] { return !rig.phone.popupUrl.empty(); }));
    EXPECT_EQ(rig.phone.popupUrl, service.url + "/oauth/authorize?oauth_token=a%2Bb");
    EXPECT_FALSE(poster.load(callback + "?oauth_token=a%2Bb&oauth_verifier=v%201"));
    EXPECT_TRUE(rig.runUntil([&] { return poster.storedToken() == "held"; }));
    EXPECT_THAT(poster.told, IsEmpty());

    ++rig.options.seed;
    rig.restart();
    const std::string jpeg("\xff\xd8\0\r\n--\xff\xd9", 9);
    poster.tweet(jpeg);
    EXPECT_TRUE(rig.runUntil([&] { return !poster.told.empty(); }));
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_THAT(poster.told, ElementsAre("success"));
    EXPECT_EQ(service.posted.find("status")->second.content, "Kestan2:銃");
    EXPECT_EQ(service.posted.find("media[]")->second.content, jpeg);
    EXPECT_THAT(log,
                AllOf(HasSubstr("Tweet response: {}"), Not(HasSubstr("secret")), Not(HasSubstr("held"))));
}

TEST(Twitter, ABadAnswerAtAnyStepFailsAndStoresNothing) {
    const std::string pair = "oauth_token=asked&oauth_token_secret=x";
    for (const std::string step : {"request_token", "access_token"}) {
        for (const HttpResponse& answer : std::vector<HttpResponse>{{true, 0, ""},
                                                                    {false, 401, pair},
                                                                    {false, 200, "oauth_token=asked"},
                                                                    {false, 200, "<html>"}}) {
            SCOPED_TRACE(step + " " + answer.body);
            Poster poster;
            poster.rig.network.answers[step] = answer;
            poster.tweet();
            if (poster.rig.phone.popupLoads) poster.load(callback + "?oauth_token=asked&oauth_verifier=v");
            EXPECT_THAT(poster.told, ElementsAre("failed"));
            EXPECT_EQ(poster.storedToken(), "");
        }
    }

    Poster poster;
    poster.rig.phone.hasPopups = false;
    poster.tweet();
    poster.rig.db().getConfigTwitterToken("held", "held-secret");
    poster.tweet();
    poster.rig.network.answers["/api/"] = {false, 500, "oops"};
    poster.tweet();
    EXPECT_THAT(poster.told, ElementsAre("failed", "failed", "failed"));
}

TEST(Twitter, OnlyTheCallbackPageWithThePendingTokenEndsTheSignIn) {
    Poster poster;
    poster.rig.db().getConfigTwitterToken("half a pair", "");
    poster.tweet();
    const std::string granted = "?oauth_token=asked&oauth_verifier=v";
    for (const std::string& address : {"http://evil.test/" + callback + granted, callback + ".evil" + granted,
                                       callback + "?oauth_token=another&oauth_verifier=v"}) {
        EXPECT_TRUE(poster.load(address)) << address;
    }
    EXPECT_FALSE(poster.load(callback + "?denied=asked"));
    poster.load(callback + granted);

    EXPECT_THAT(poster.told, ElementsAre("cancel"));
    EXPECT_THAT(poster.rig.network.urls("access_token"), IsEmpty());
}

TEST(Twitter, AnAnswerSplitsIntoPairsOrIntoPieces) {
    using testing::ElementsAre, testing::Pair;
    EXPECT_THAT(responseToTable("a:1;b:%20:", {':', ';'}), ElementsAre(Pair("a", "1"), Pair("b", "%20:")));
    EXPECT_THAT(responseToTable("head&&b", '&'), ElementsAre("", "b"));
}

TEST(Twitter, WithoutAKeyItAlertsOnceAtItsFirstUse) {
    Rig rig({.settings = {.addresses = {.microblog = {.developerPage = "https://dev.test"}}}});
    rig.open(Page::gunlist);
    EXPECT_THAT(rig.phone.alerts, IsEmpty());

    rig.phone.alertButton = 0;
    int failures = 0;
    for (int i = 0; i < 2; ++i) rig.game().twitter().tweet({.twitterFailed = [&] { ++failures; }}, "", "");
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(rig.phone.alerts.size(), 1);
    EXPECT_THAT(rig.phone.openedUrls, ElementsAre("https://dev.test"));
}

}  // namespace
}  // namespace kestan2
