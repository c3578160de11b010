#include <csignal>
#include <cstdio>
#include <optional>

#include "app/desktop_app.h"
#include "app/start_notice.h"
#include "engine/log.h"
#include "platform/openal_audio.h"

namespace kestan2 {
namespace {

// The game's window, and the pictures it shows. They outlive a start that fails, to tell why.
struct Screen {
    std::filesystem::path resources;
    std::optional<Window> window;
};

// Says on the console and in the game's window why the game cannot start, and gives the exit status.
int refuse(Screen& screen, const std::string& line, const StartProblem& problem) {
    logLine("kestan2: " + line);
    if (screen.window) showStartNotice(*screen.window, screen.resources, problem);
    return 1;
}

}  // namespace
}  // namespace kestan2

int main(int argc, char** argv) {
    using namespace kestan2;
    // A write past the limit of the size of a file then fails as on a full disk, which the game tells the
    // player, rather than end it at once and leave the write half done.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto read = readConfig(argc, argv);
    if (const auto* early = std::get_if<EarlyExit>(&read)) {
        std::fprintf(early->status == 0 ? stdout : stderr, "%s\n", early->message.c_str());
        return early->status;
    }
    const Config& config = std::get<Config>(read);
    Screen screen;
    try {
        const auto audio = openAudio();
        screen.resources = findResources();
        screen.window.emplace(gameWindow(config, screen.resources));
        DesktopApp desktop(config, *audio, *screen.window);
        // The game has shown nothing yet, and its clock takes this wait as it takes a stall.
        if (desktop.warning() && showStartNotice(*screen.window, screen.resources, *desktop.warning())) {
            desktop.app().handle(SystemEvent::applicationExit);
        }
        desktop.loop().run();
        return 0;
    } catch (const DirectoryError& error) {
        return refuse(screen, error.what(), problemOf(error));
    } catch (const IdentityFileError& error) {
        return refuse(screen, error.what(), problemOf(error));
    } catch (const StoreError& error) {
        return refuse(screen, error.what(), problemOf(error));
    } catch (const std::exception& error) {
        logLine(std::string("kestan2: ") + error.what());
        return 1;
    }
}
