#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/calendar.h"
#include "engine/network.h"
#include "engine/phone.h"

namespace kestan2 {

// Stands at noon on 5 April 2013 until a test moves it.
struct FakeCalendar : Calendar {
    std::chrono::local_seconds now = std::chrono::local_days(std::chrono::year(2013) / 4 / 5) + 12h;

    std::int64_t secondsSinceEpoch() const override { return now.time_since_epoch().count(); }
    std::chrono::local_seconds localTime() const override { return now; }
};

// Makes no sound, but needs the files to exist and tells what was played.
class FakeAudio : public Audio {
public:
    struct Played {
        std::filesystem::path file;
        Millis at;
        Playback playback;
        bool stopped = false;
    };

    std::vector<Played> played;
    // Tells the time of each playing.
    std::function<Millis()> clock;

    ClipRef loadSound(const std::filesystem::path& file) override;
    ClipRef loadStream(const std::filesystem::path& file) override { return loadSound(file); }
    Channel play(const ClipRef& clip, const Playback& playback) override;
    void stop(Channel channel, Millis fadeOut) override;
    void setVolume(Channel channel, float volume) override;
    void update(Millis) override {}
};

// The far end of a UDP link, played by a test.
struct FakePeer {
    std::string host;
    std::uint16_t port = 0;
    // What the game has sent, and what it has yet to read.
    std::vector<std::string> sent;
    std::deque<std::string> inbox;
    std::optional<std::string> receiveError;
    bool isOpen = true;
};

// Records every request. It hands the traffic on to a real network when it has one, and otherwise answers
// from `answers`.
class FakeNetwork : public Network {
public:
    std::unique_ptr<Network> real;
    std::vector<HttpRequest> requests;
    // By a part of the URL; the longest that fits wins. Any other request fails.
    std::map<std::string, HttpResponse> answers;
    // Holds the answers back while it is set.
    bool slow = false;
    bool reachable = true;
    // How many requests are under way on the real network.
    int unanswered = 0;
    // One for each UDP link opened so far without a real network.
    std::vector<std::shared_ptr<FakePeer>> peers;

    void answer(const std::string& urlPart, std::string body) {
        answers[urlPart] = {false, 200, std::move(body)};
    }
    // Forgets the listeners of an app that has ended.
    void close();
    // The URLs so far that contain `part`.
    std::vector<std::string> urls(std::string_view part = "") const;

    void request(const HttpRequest& request, HttpListener listener) override;
    std::unique_ptr<UdpLink> openUdp(const std::string& host, std::uint16_t port) override;
    std::unique_ptr<TcpLink> openTcp(const std::string& host, std::uint16_t port) override;
    bool canConnect(const std::string& host, std::uint16_t port, Millis timeout) override;
    void poll() override;

private:
    std::deque<std::pair<std::string, HttpListener>> pending_;
};

struct FakePhone : Phone {
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    bool awake = false;
    std::string leaderboardProvider;
    std::vector<std::pair<std::string, double>> postedScores;

    void vibrate() override { ++vibrations; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void keepAwake(bool on) override { awake = on; }
    std::size_t memoryInUse() const override { return 1536 * 1024; }
    void initLeaderboard(const std::string& provider) override { leaderboardProvider = provider; }
    bool postScore(const std::string& category, double score) override {
        postedScores.emplace_back(category, score);
        return true;
    }
};

}  // namespace kestan2
