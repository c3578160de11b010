#include <SDL_video.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

#include "engine/log.h"
#include "platform/desktop.h"

namespace kestan2 {
namespace {

// Some links come from a server, and other schemes can open files or start programs.
bool isSafeLink(const std::string& url) {
    constexpr std::array schemes{"http://", "https://", "market://", "itms://", "itms-apps://"};
    return std::ranges::any_of(schemes, [&](const char* scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

class DesktopPhone final : public Phone {
public:
    void vibrate() override {}

    void openUrl(const std::string& url) override {
        if (!isSafeLink(url)) return logLine("refused a link that leads to no web page or store");
        std::string program = "xdg-open";
        std::string link = url;
        const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
        // The browser may outlive the game, and must not keep its sockets open.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        pid_t child = 0;
        const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) return logLine("cannot start xdg-open to show " + url);
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    }

    void keepAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

    std::size_t memoryInUse() const override {
        const auto heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    }

    void initLeaderboard(const std::string&) override {}
    bool postScore(const std::string&, double) override { return false; }
};

}  // namespace

std::unique_ptr<Phone> openPhone() {
    return std::make_unique<DesktopPhone>();
}

}  // namespace kestan2
