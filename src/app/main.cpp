#include <cstdio>
#include <random>

#include "app/app.h"
#include "app/config.h"
#include "engine/log.h"
#include "platform/desktop.h"
#include "platform/desktop_network.h"
#include "platform/native_module.h"
#include "platform/openal_audio.h"

namespace kestan2 {
namespace {

// Of a longer stall, only this much reaches the game's clock.
constexpr Millis longestFrame = 250ms;

void runFrames(App& app, Window& window) {
    Millis reached = window.now();
    const auto advanceTo = [&](Millis time) {
        if (time > reached) app.advance(time - std::exchange(reached, time));
    };

    while (!app.finished()) {
        const auto events = window.poll();
        const Millis now = window.now();
        reached = std::max(reached, now - longestFrame);
        // Each event meets the game as it was at that moment, so gestures feel the same at any frame rate.
        for (const TimedInput& event : events) {
            advanceTo(std::min(event.time, now));
            app.handle(event.input);
        }
        advanceTo(now);
        app.endFrame();
        if (!window.minimised()) window.present([&] { app.draw(); });
        window.waitForNextFrame();
    }
}

void play(Config config) {
    const Directories directories = findDirectories(config.dataDir);
    Device device = describeDevice(directories.documents);
    device.platformName = config.platformName;
    if (!config.deviceId.empty()) device.id = config.deviceId;

    config.window.icon = directories.resources / "shared/images/icon.png";
    Window window(config.window);
    const auto audio = openAudio();
    const auto network = openNetwork();
    const auto phone = openPhone();
    const auto nativeModule = openNativeModule(*audio, directories.resources, device);
    const auto calendar = openCalendar();

    App app({window.graphics(), *audio, *network, *phone, *nativeModule, *calendar, directories, device,
             std::random_device()()},
            config.settings);
    runFrames(app, window);
}

}  // namespace
}  // namespace kestan2

int main(int argc, char** argv) {
    using namespace kestan2;
    const auto config = readConfig(argc, argv);
    if (const auto* early = std::get_if<EarlyExit>(&config)) {
        std::fprintf(early->status == 0 ? stdout : stderr, "%s\n", early->message.c_str());
        return early->status;
    }
    try {
        play(std::get<Config>(config));
        return 0;
    } catch (const std::exception& error) {
        logLine(std::string("kestan2: ") + error.what());
        return 1;
    }
}
