#pragma once

#include <cerrno>
#include <filesystem>

namespace kestan2 {

// Makes the file locks that this process asks for fail as they do on a disk that has none of their kind, or
// hold as they do on one that keeps them for each computer alone, for as long as it lives. It stands in for
// the C library's `flock` and `fcntl` in the program that uses it, and leaves every other use of `fcntl` as
// it was. It can fail the making of lock files too, as on a disk that keeps neither links nor files made in
// one step.
class FailingLocks {
public:
    struct Kinds {
        // What `flock` fails with, such as ENOLCK or EOPNOTSUPP; 0 leaves it working.
        int flock = 0;
        // What the locks that `fcntl` keeps with an open file fail with; 0 leaves them working.
        int openFile = 0;
        // What those that it keeps for the process fail with, SQLite's among them; 0 leaves them working.
        int process = 0;
        // What making a link fails with, such as EPERM; 0 leaves it working.
        int links = 0;
        // What making a file that must not be there yet fails with; 0 leaves it working.
        int newFiles = 0;
        // Every lock is taken, and none keeps anything out, as where each computer keeps the locks of a
        // network folder to itself: `flock` and the lock commands of `fcntl` succeed without locking, and
        // asked who holds a lock, `fcntl` says nobody. What fails, fails first.
        bool keptAlone = false;
        // Only what lies below this folder, as on a disk of its own; everywhere when empty.
        std::filesystem::path below;
    };

    explicit FailingLocks(Kinds kinds);
    ~FailingLocks();
    FailingLocks(const FailingLocks&) = delete;
    FailingLocks& operator=(const FailingLocks&) = delete;
};

}  // namespace kestan2
