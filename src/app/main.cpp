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
    // Nor does a console that has gone, such as a pipe whose reader a closed terminal ended with it, end the
    // game in the middle of a line that it logs.
    std::signal(SIGPIPE, SIG_IGN);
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
        auto folder = std::make_unique<DataFolder>(config.dataDir);
        // Told before anything in the folder is opened, so that a player who closes the window to end the
        // game leaves it as it was.
        if (folder->warning() && showStartNotice(*screen.window, screen.resources, *folder->warning())) {
            return 0;
        }
        DesktopApp desktop(config, *audio, *screen.window, std::move(folder));
        return desktop.run() ? 0 : 1;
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
