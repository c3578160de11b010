#pragma once

namespace kestan2 {

struct DiskFault {
    enum class Kind {
        none,
        // The process is killed: before the write, with half of it done, or before whatever follows it.
        killedBefore,
        killedWithin,
        killedAfter,
        // This write and all that follow find no space.
        noSpace,
        // The kernel lets no file of the process grow beyond `at` bytes.
        sizeLimit,
    };

    Kind kind = Kind::none;
    // Which of SQLite's writes, from 0.
    int at = 0;
};

// Stands between SQLite and the kernel for the rest of the process's life.
void inflict(const DiskFault& fault);
int writesSinceInflicted();

}  // namespace kestan2
