#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/calendar.h"
#include "engine/directories.h"
#include "engine/phone.h"

namespace kestan2 {

// A desktop has no motor, status bar, leaderboard, web popup, mail popup or social network. Web and store
// links go to the user's browser.
std::unique_ptr<Phone> openPhone();

std::unique_ptr<Calendar> openCalendar();

// Who holds a lock that the game asked for.
struct LockHolder {
    // Another copy of the game.
    bool isGame = false;
    // The program that holds it, when the system tells and it is not the game: its name and process id.
    std::string program;
    int process = 0;
    // The name of another computer whose copy of the game made `lockFile`, which is to be deleted if that
    // computer no longer plays.
    std::string computer;
    // The lock file found there, of another computer's copy, or of nobody that the game can tell.
    std::filesystem::path lockFile;
};

// A directory or file that the game cannot use. The message is one line and names it.
class DirectoryError : public std::runtime_error {
public:
    DirectoryError(std::filesystem::path directory, std::error_code error, const std::string& reason = {});
    // Another process holds it locked.
    DirectoryError(std::filesystem::path directory, const LockHolder& holder);

    const std::filesystem::path& directory() const { return directory_; }
    // `std::errc::resource_unavailable_try_again` when another process holds it locked.
    std::error_code error() const { return error_; }
    // Who holds it locked, as the lock found. An error made without one stands for another copy of the game.
    const std::optional<LockHolder>& holder() const { return holder_; }

private:
    std::filesystem::path directory_;
    std::error_code error_;
    std::optional<LockHolder> holder_;
};

// Makes the documents directory if need be. Throws DirectoryError when that fails or the directory cannot be
// written, and std::runtime_error when the assets are nowhere to be found.
Directories findDirectories(const std::filesystem::path& dataDirOrEmpty);
// Makes the temporary directory if need be. Throws DirectoryError.
void makeTemporaryDirectory(const Directories& directories);

// The baked pictures and sounds. Throws std::runtime_error when they are nowhere to be found.
std::filesystem::path findResources();

// Keeps every other copy of the game out of a documents directory, or out of the store in it, for as long as
// it lives, since two would each write back their own older state over the other's. It locks the directory
// or the file itself, so that it writes nothing there. The lock is on what the path leads to, so it holds
// however many links lead there, and the kernel lets go when the process ends, however it ends.
//
// It takes two kinds of lock, for a disk may have either or neither: a `flock` and a read lock that `fcntl`
// keeps with the open file, which a directory, open only to be read, can hold too. A copy finds the other's
// lock of one kind or the other, whichever of them that disk denied.
//
// On a disk that keeps neither, such as a network home whose lock service has gone, it makes a lock file in
// their place, in one step that the disk does whole or not at all: a link whose target names the computer and
// the process, or else a file that holds the same. Another copy finds that file made, and is kept out while
// the process that made it lives; one left by a process that has gone is taken over. The file goes with the
// lock. A disk that keeps locks after all has its copies look for such a file too, and keep out of one that a
// live copy holds.
class CopyLock {
public:
    // Throws DirectoryError when another process holds it, or when there is nothing there to lock.
    CopyLock(const std::filesystem::path& path, std::filesystem::path lockFile);
    ~CopyLock();
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;

    // The lock of a store that the links of `file` lead to. Where there is no such plain file, or it cannot
    // be read, which its reader is left to tell, it is null, or holds only the lock file, which is made
    // before the store, on a disk that keeps no locks.
    static std::unique_ptr<CopyLock> ofStore(const std::filesystem::path& file,
                                             std::filesystem::path lockFile);

    // False where another copy is let in as this one was: on a disk that has neither kind of lock, and where
    // no lock file could be made.
    bool keepsOthersOut() const { return descriptor_ >= 0 || holdsLockFile(); }
    // Whether it has made its lock file, which is then for it alone.
    bool holdsLockFile() const { return !madeAs_.empty(); }

private:
    // With a descriptor of -1 there is nothing to lock in the kernel, and it goes straight to the lock file.
    CopyLock(const std::filesystem::path& path, int descriptor, std::filesystem::path lockFile);
    void lock(const std::filesystem::path& path);
    void makeLockFile(const std::filesystem::path& path);
    void refuseIfLockFileHeld(const std::filesystem::path& path);

    int descriptor_ = -1;
    // An empty one is left to another lock.
    std::filesystem::path lockFile_;
    // What the lock file that it made says, or nothing.
    std::string madeAs_;
};

// A file that keeps who the player is, which the game can neither use as it stands nor replace without making
// the player someone else. Nothing has been changed.
class IdentityFileError : public std::runtime_error {
public:
    enum class Cause {
        link,
        folder,
        // A pipe, a socket or a device.
        notAFile,
        unreadable,
        // It holds something other than what the game keeps there.
        damaged,
        // A new one could not be kept there.
        unkept,
    };

    IdentityFileError(std::filesystem::path file, Cause cause, std::error_code error = {});

    const std::filesystem::path& file() const { return file_; }
    Cause cause() const { return cause_; }
    // What the system said, when it said anything.
    std::error_code error() const { return error_; }

private:
    std::filesystem::path file_;
    Cause cause_;
    std::error_code error_;
};

// The identifier is `chosenId`, or else the one kept in `documents`, or a new one that `keepDeviceId` is to
// keep there; the name key likewise. Throws IdentityFileError when what is kept cannot be read.
Device describeDevice(const std::filesystem::path& documents, const std::string& chosenId = {});
// Each gives true when it has made the file. Throws IdentityFileError when it cannot keep it, and then the
// file is as it was.
bool keepDeviceId(const std::filesystem::path& documents, const Device& device);
// The name key is kept whatever identifier the player chooses, so that the public name stays the same.
bool keepNameKey(const std::filesystem::path& documents, const Device& device);

// The language of the user's locale, such as "ja", or "" when it names none.
std::string localeLanguage();

}  // namespace kestan2
