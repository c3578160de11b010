#pragma once

#include <filesystem>
#include <vector>

#include "app/config.h"
#include "app/frame_loop.h"
#include "app/start_notice.h"
#include "platform/desktop.h"

namespace kestan2 {

// The window options of the game on this machine.
WindowOptions gameWindow(const Config& config, const std::filesystem::path& resources);

// The app on this machine, with its window open, ready for its first frame.
class DesktopApp {
public:
    // Plays in a window of its own. Throws DirectoryError when there is no place to save in or another
    // process holds it or its store, IdentityFileError when the player's identity cannot be read or kept,
    // StoreError when the store cannot be opened, and std::runtime_error when there is no window. Then
    // nothing has been changed on the disk.
    DesktopApp(const Config& config, Audio& audio);
    // Plays in `window`, which stays open if the game cannot start, to say why.
    DesktopApp(const Config& config, Audio& audio, Window& window);

    App& app() { return app_; }
    FrameLoop& loop() { return loop_; }
    // What the player is to be told, once, before the game plays: that nothing keeps a second copy out of its
    // folder, on a disk that has no locks.
    const std::optional<StartProblem>& warning() const { return warning_; }

private:
    // Keeps the player's identity before the store opens, so that a start that cannot keep it stops before it
    // has written anything. The files that it has made go again if the start fails before `stays`.
    class KeptIdentity {
    public:
        KeptIdentity(const std::filesystem::path& documents, const Device& device, bool keepsId);
        ~KeptIdentity();
        KeptIdentity(const KeptIdentity&) = delete;
        KeptIdentity& operator=(const KeptIdentity&) = delete;

        void stays() { made_.clear(); }

    private:
        void takeBack();

        std::vector<std::filesystem::path> made_;
    };

    DesktopApp(const Config& config, Audio& audio, Window* window);

    Directories directories_;
    // Held as long as the app runs, the store's until its store has closed.
    CopyLock lock_;
    std::unique_ptr<CopyLock> storeLock_;
    Device device_;
    KeptIdentity identity_;
    std::unique_ptr<Window> ownWindow_;
    Window& window_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Phone> phone_;
    std::unique_ptr<NativeModule> nativeModule_;
    std::unique_ptr<Calendar> calendar_;
    App app_;
    FrameLoop loop_{app_, window_};
    std::optional<StartProblem> warning_;
};

}  // namespace kestan2
