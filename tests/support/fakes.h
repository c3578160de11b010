#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/calendar.h"
#include "engine/native_module.h"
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
    // Plays the peer of each TCP connection, when there is no real network.
    std::function<std::unique_ptr<TcpLink>(const std::string& host, std::uint16_t port)> tcpPeer;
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

// Its pool is the desktop's. Its download is too once `downloads` is set; until then the test tells the
// events.
struct FakeNativeModule : NativeModule {
    std::unique_ptr<NativeModule> real;
    bool downloads = false;
    std::function<void(const DownloadEvent&)> tell;
    int poolPlays = 0;

    void init(Scope scope, std::function<void(const DownloadEvent&)> listener) override {
        tell = scope.guard(listener);
        real->init(scope, listener);
    }
    void download(int version, bool isMain, long long size, const std::filesystem::path& directory) override {
        if (downloads) real->download(version, isMain, size, directory);
    }
    void startEventSound() override { real->startEventSound(); }
    ClipRef newEventSound(const std::filesystem::path& file) override { return real->newEventSound(file); }
    void playEventSound(const ClipRef& handle) override {
        ++poolPlays;
        real->playEventSound(handle);
    }
    void releaseEventSound() override { real->releaseEventSound(); }
};

// Does nothing by itself: the test tells the events.
struct FakeSocialNetwork : SocialNetwork {
    std::string appId;
    std::vector<std::string> permissions;
    std::function<void(const SocialEvent&)> tell;
    std::vector<SocialRequest> requests;
    int logouts = 0;

    void login(const std::string& id, const std::vector<std::string>& asked,
               std::function<void(const SocialEvent&)> listener) override {
        appId = id;
        permissions = asked;
        tell = std::move(listener);
    }
    void request(const SocialRequest& request) override { requests.push_back(request); }
    void logout() override { ++logouts; }
};

struct FakePhone : Phone {
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    bool awake = false;
    std::string leaderboardProvider;
    std::vector<std::pair<std::string, double>> postedScores;
    bool statusBarHidden = false;
    std::vector<Alert> alerts;
    std::optional<int> alertButton;
    bool hasPopups = true;
    // Of the last web popup.
    std::string popupUrl;
    WebPopupListener popupLoads;
    std::vector<Mail> mails;
    FakeSocialNetwork social;

    void vibrate() override { ++vibrations; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void keepAwake(bool on) override { awake = on; }
    void hideStatusBar() override { statusBarHidden = true; }
    std::optional<int> showAlert(const Alert& alert) override {
        alerts.push_back(alert);
        return alertButton;
    }
    bool showWebPopup(const Rect&, const std::string& url, WebPopupListener listener) override {
        popupUrl = url;
        popupLoads = std::move(listener);
        return hasPopups;
    }
    bool showMailPopup(const Mail& mail) override {
        mails.push_back(mail);
        return hasPopups;
    }
    SocialNetwork& socialNetwork() override { return social; }
    std::size_t memoryInUse() const override { return 1536 * 1024; }
    void initLeaderboard(const std::string& provider) override { leaderboardProvider = provider; }
    bool postScore(const std::string& category, double score) override {
        postedScores.emplace_back(category, score);
        return true;
    }
};

}  // namespace kestan2
