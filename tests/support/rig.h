#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/app.h"
#include "platform/window.h"
#include "support/fakes.h"
#include "support/temporary_folder.h"

namespace kestan2 {

enum class Player {
    // A new installation.
    newcomer,
    // Has settled the first start, and done nothing else.
    beginner,
    // Has settled the first start, had today's bonus, read the news and done the tutorial; has no points.
    regular,
};

struct RigOptions {
    Player player = Player::regular;
    Language language = Language::en;
    Settings settings{
        .addresses = {.gameApiBase = "http://game.test", .rewardApiBase = "http://reward.test"}};
    Device device{.id = "device-1", .country = "JP"};
    // Requests and datagrams go out over real sockets.
    bool realNetwork = false;
    Millis frame = 16ms;
    std::uint64_t seed = 1;
    // Unless this is set, a picture or sound that the game asks for and lacks fails the test.
    bool mayMissAssets = false;
};

// The whole app in one process, on a virtual clock, with a finger to play it. No window opens.
class Rig {
public:
    explicit Rig(RigOptions options = {});
    ~Rig();

    App& app() { return *app_; }
    Game& game() { return app_->game(); }
    Db& db() { return game().db; }
    const std::filesystem::path& documents() const { return documents_.path(); }

    // --- Time and life.

    void run(Millis time);
    // False when the condition has not come true within `limit` of game time. With a real network, real time
    // passes too.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Millis limit = 10s);
    // Goes to a screen as the game itself would, and waits until it has faded in.
    void open(Page page, SceneParams params = {});
    // Closes the window.
    void quit();
    void launch();
    void restart();
    // Makes a kind of write to the store fail from now on, such as "UPDATE ON point".
    void refuseWrites(const std::string& kind);

    // --- The finger. Each event is followed by a frame.

    void press(Vec2 at, int finger = 0);
    void move(Vec2 to, int finger = 0);
    void release(int finger = 0);
    void tap(Vec2 at);
    // Taps the middle of the showing node with this id; the test fails when there is none.
    void tap(std::string_view id);
    // Presses, makes `steps` even moves, and releases.
    void drag(Vec2 from, Vec2 to, int steps = 10);
    // The same without the release.
    void pull(Vec2 from, Vec2 to, int steps = 10);
    void send(const Input& input);

    // --- What the player sees and hears.

    // The topmost showing node with this id.
    Node shown(std::string_view id);
    // Every text that shows on the screen.
    std::vector<std::string> texts();
    // Whether one of them contains `words`.
    bool sees(std::string_view words);
    // Whether an image whose path ends like this shows on the screen.
    bool seesImage(std::string_view pathEnd);
    // The file stems of the short sounds played since the last call.
    std::vector<std::string> heard();
    // The file stems of the music that is playing.
    std::vector<std::string> music() const;
    // Draws the screen through the real renderer into a PNG file, as the window would show it or, when
    // `drawnAnew`, as a window that has shown nothing before.
    bool saveFrame(const std::filesystem::path& png, bool drawnAnew = false);
    // Shows the screen in the window, as the frame loop does. False when it shows that already.
    bool present();

    RigOptions options;
    FakeCalendar calendar;
    FakeAudio audio;
    FakeNetwork network;
    FakePhone phone;
    FakeNativeModule nativeModule;

private:
    void settleIn();
    std::vector<Node> showingNodes();

    TemporaryFolder documents_;
    Window window_{{.offscreen = true}};
    std::optional<App> app_;
    std::map<int, Vec2> fingers_;
    std::size_t heardSoFar_ = 0;
};

}  // namespace kestan2
