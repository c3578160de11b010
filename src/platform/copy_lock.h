#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace kestan2 {

// Keeps every other copy of the game out of a documents directory, or out of the store in it, for as long as
// it lives, since two would each write back their own older state over the other's.
//
// It takes the kernel's locks on what the path leads to, so that they hold however many links lead there, and
// the kernel lets go when the process ends, however it ends. They are of two kinds, for a disk may keep
// either or neither: a `flock`, and a read lock that `fcntl` keeps with the open file, which a directory,
// open only to be read, can hold too. A copy finds the other's lock of one kind or the other, whichever that
// disk denied.
//
// Beside them it makes a lock file, on every disk: one whose locks seem to work may keep them for this
// computer alone, as a network folder mounted without its lock service does, and a copy in a sandbox may see
// none of the processes of another. The file is made in one step that the disk does whole or not at all: a
// link whose target says where its maker runs, or else a file that holds the same. Another copy finds it made
// and is kept out while its maker lives; one that its maker has left is taken over. A maker is judged by its
// process only by a copy that sees the same processes; else by the kernel's lock, which it held and this copy
// now holds; else by the file's time, which a live copy renews as it plays, so that one not renewed for a
// minute has been left. One from another computer is named to the player, to delete if that computer no
// longer plays. The file goes with the lock.
class CopyLock {
public:
    // Throws DirectoryError when another process holds it, or when there is nothing there to lock.
    CopyLock(const std::filesystem::path& path, std::filesystem::path lockFile);
    ~CopyLock();
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;

    // The lock of a store that the links of `file` lead to. Where there is no such plain file, or it cannot
    // be read, which its reader is left to tell, it holds only the lock file, which is made before the store,
    // or it is null where there is none to make, or no folder to make it in.
    static std::unique_ptr<CopyLock> ofStore(const std::filesystem::path& file,
                                             std::filesystem::path lockFile);
    // Takes the kernel's locks on the store at `file` too, which a first start has just made. Throws
    // DirectoryError when another process holds them.
    void storeMade(const std::filesystem::path& file);

    // False where another copy is let in as this one was: where no lock file could be made, on a disk that
    // has neither kind of lock, or whose locks keep out not even another open file here.
    bool keepsOthersOut() const { return holdsLockFile() || (descriptor_ >= 0 && !keptInKernel_.empty()); }
    // Whether it has made its lock file, which is then for it alone.
    bool holdsLockFile() const { return !madeAs_.empty(); }

    // Whether this copy still holds what it has locked: its lock file stands as it made it, and its time is
    // renewed, or it had gone, as when the player has deleted it, and has just been made again. Once
    // another's stands in its place, false from then on. True where it has made no lock file, or where the
    // disk cannot tell for the moment.
    bool holds();
    // Whether `holds` has found another's lock file in its place.
    bool lost() const { return lost_; }

private:
    // With a descriptor of -1 there is nothing to lock in the kernel, and it goes straight to the lock file.
    CopyLock(const std::filesystem::path& path, int descriptor, std::filesystem::path lockFile);
    void lock(const std::filesystem::path& path);
    // Gives why neither kind could be had, or nothing when one was.
    std::string lockInKernel(const std::filesystem::path& path);
    void makeLockFile(const std::filesystem::path& path);
    // Who holds the kernel's lock, as far as this copy can see it.
    LockHolder holderSeen(LockHolder holder) const;
    void renew();

    int descriptor_ = -1;
    // An empty one is left to another lock.
    std::filesystem::path lockFile_;
    // What the lock file that it made says, or nothing.
    std::string madeAs_;
    // The file that its kernel's lock holds, as a lock file names it, where that lock keeps every other copy
    // on this computer out; else nothing.
    std::string keptInKernel_;
    bool lost_ = false;
    std::chrono::steady_clock::time_point renewedAt_;
};

}  // namespace kestan2
