#include <SDL_messagebox.h>
#include <SDL_video.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

#include "engine/log.h"
#include "engine/text.h"
#include "platform/desktop.h"

namespace kestan2 {
namespace {

// Some links come from a server, and other schemes can open files or start programs.
bool isSafeLink(const std::string& url) {
    constexpr std::array schemes{"http://", "https://", "market://", "itms://", "itms-apps://"};
    return std::ranges::any_of(schemes, [&](const char* scheme) { return url.starts_with(scheme); }) &&
           !hasControlCharacter(url);
}

// Without an account, every login and every request fails.
class NoSocialNetwork final : public SocialNetwork {
public:
    void login(const std::string&, const std::vector<std::string>&,
               std::function<void(const SocialEvent&)> listener) override {
        listener_ = std::move(listener);
        listener_({.phase = "loginFailed"});
    }

    void request(const SocialRequest&) override {
        if (listener_) listener_({.type = SocialEvent::Type::request, .response = {.isError = true}});
    }

    void logout() override {}

private:
    std::function<void(const SocialEvent&)> listener_;
};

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
    void hideStatusBar() override {}

    std::optional<int> showAlert(const Alert& alert) override {
        std::vector<SDL_MessageBoxButtonData> buttons;
        buttons.reserve(alert.buttons.size());
        for (const std::string& label : alert.buttons) {
            buttons.push_back({.buttonid = static_cast<int>(buttons.size()), .text = label.c_str()});
        }
        const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                     .title = alert.title.c_str(),
                                     .message = alert.message.c_str(),
                                     .numbuttons = static_cast<int>(buttons.size()),
                                     .buttons = buttons.data()};
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) logLine(alert.title + ": " + alert.message);
        return pressed < 0 ? std::nullopt : std::optional(pressed);
    }

    bool showWebPopup(const Rect&, const std::string&, WebPopupListener) override { return false; }
    bool showMailPopup(const Mail&) override { return false; }
    SocialNetwork& socialNetwork() override { return socialNetwork_; }

    std::size_t memoryInUse() const override {
        const auto heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    }

    void initLeaderboard(const std::string&) override {}
    bool postScore(const std::string&, double) override { return false; }

private:
    NoSocialNetwork socialNetwork_;
};

}  // namespace

std::unique_ptr<Phone> openPhone() {
    return std::make_unique<DesktopPhone>();
}

}  // namespace kestan2
