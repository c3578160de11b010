#pragma once

#include <filesystem>
#include <vector>

#include "app/config.h"
#include "app/frame_loop.h"
#include "app/start_notice.h"
#include "platform/copy_lock.h"
#include "platform/desktop.h"

namespace kestan2 {

// The window options of the game on this machine.
WindowOptions gameWindow(const Config& config, const std::filesystem::path& resources);

// The folder that the game saves in, kept for this copy alone before anything in it is opened for writing.
class DataFolder {
public:
    // Throws DirectoryError when there is no place to save in, or another process holds it or its store.
    // Nothing in it has been changed then.
    explicit DataFolder(const std::filesystem::path& dataDirOrEmpty);

    const Directories& directories() const { return directories_; }
    // What the player is to be told, once, before the game opens anything: that nothing keeps a second copy
    // out of its folder, on a disk that has no locks and takes no lock file either.
    const std::optional<StartProblem>& warning() const { return warning_; }
    bool keepsOthersOut() const { return !warning_; }
    // Locks the store that a first start has just made.
    void storeMade();
    // Whether this copy still has the folder, and the store that it links to, to itself: false, from then on,
    // once another copy has taken either over. Asked before every write to the saves, and every few seconds
    // as the game plays, which renews the lock files' time.
    bool holds();
    // Whether `holds` has found another copy in its place.
    bool lost() const;

private:
    std::filesystem::path store() const;
    // The lock file beside the store, or nothing where that is the folder's own.
    std::filesystem::path storeLockFile() const;

    Directories directories_;
    CopyLock lock_;
    std::unique_ptr<CopyLock> storeLock_;
    std::optional<StartProblem> warning_;
};

// The app on this machine, with its window open, ready for its first frame.
class DesktopApp {
public:
    // Plays in a window of its own. Throws DirectoryError when there is no place to save in or another
    // process holds it or its store, IdentityFileError when the player's identity cannot be read or kept,
    // StoreError when the store cannot be opened, and std::runtime_error when there is no window. Then
    // nothing has been changed on the disk.
    DesktopApp(const Config& config, Audio& audio);
    // Plays in `window`, which stays open if the game cannot start, to say why, on the folder that it has
    // been handed.
    DesktopApp(const Config& config, Audio& audio, Window& window, std::unique_ptr<DataFolder> folder);

    App& app() { return app_; }
    FrameLoop& loop() { return loop_; }
    // Plays until the player ends the game, and gives true; or until another copy takes the saves over, which
    // the player is then told of in the window until they close it, and gives false. From then on nothing
    // more is written to the folder.
    bool run();
    // What the player is to be told, once, before the game plays: that nothing keeps a second copy out of its
    // folder, on a disk that has no locks.
    const std::optional<StartProblem>& warning() const { return folder_->warning(); }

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

    DesktopApp(const Config& config, Audio& audio, Window* window, std::unique_ptr<DataFolder> folder);

    // Held as long as the app runs, and so its locks until its store has closed.
    std::unique_ptr<DataFolder> folder_;
    Directories directories_;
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
};

}  // namespace kestan2
