// The lock that keeps every other copy of the game out of a folder, on disks that keep locks, keep none, or
// keep them for each computer alone, and as the copy that holds it plays.

#include "platform/copy_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "seams/failing_locks.h"
#include "support/lock_fields.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class CopyLockTest : public testing::Test {
protected:
    TemporaryFolder scratch;
};

TEST_F(CopyLockTest, ADirectoryIsHeldByOneLockAtATimeWhoseLockFileGoesWithIt) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    std::optional<CopyLock> first(std::in_place, scratch.path(), lockFile);
    EXPECT_TRUE(first->holdsLockFile()) << "On every disk";
    EXPECT_THAT([&] { CopyLock second(scratch.path(), lockFile); },
                testing::ThrowsMessage<DirectoryError>(testing::HasSubstr("another copy of KESTAN2")));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 1) << "Only the lock file";
    first.reset();
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 0);
    EXPECT_NO_THROW(CopyLock again(scratch.path(), lockFile));
}

TEST_F(CopyLockTest, WhereADiskHasNoFlockTheOtherKindOfLockKeepsCopiesApartWhicheverFellBack) {
    std::ofstream(scratch / "kestan2.db") << "A store.";
    // What flock fails with in the first copy and in the second, or 0 where it works.
    const std::pair<int, int> cases[] = {{ENOLCK, ENOLCK}, {EOPNOTSUPP, 0}, {0, EOPNOTSUPP}};
    for (const fs::path& path : {scratch.path(), scratch / "kestan2.db"}) {
        for (const auto& [first, second] : cases) {
            SCOPED_TRACE(fmt::format("{}, flock failing with {} and {}", path.string(), first, second));
            // The kernel's locks alone, without the lock file that would keep the other out as well.
            const fs::path lockFile;
            std::optional<CopyLock> held;
            {
                const FailingLocks failing({.flock = first});
                held.emplace(path, lockFile);
            }
            EXPECT_TRUE(held->keepsOthersOut());
            EXPECT_FALSE(held->holdsLockFile());
            const FailingLocks failing({.flock = second});
            EXPECT_THAT(
                [&] { CopyLock other(path, lockFile); },
                testing::ThrowsMessage<DirectoryError>(testing::HasSubstr("another copy of KESTAN2")));
            held.reset();
            EXPECT_NO_THROW(CopyLock again(path, lockFile));
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 1) << "Only the store is there";
}

TEST_F(CopyLockTest, WhereADiskHasNeitherKindOfLockOrKeepsThemForEachAloneALockFileKeepsCopiesApart) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    // What flock, the lock kept with the open file, making a link and making a new file fail with, and
    // whether another copy is kept out, and by a lock file.
    const struct {
        FailingLocks::Kinds fails;
        bool keptOut, byLockFile;
    } cases[] = {
        {{.flock = ENOLCK}, true, true},
        {{.openFile = EINVAL}, true, true},
        // Neither lock keeps anything out, but either seems to.
        {{.keptAlone = true}, true, true},
        {{.flock = EOPNOTSUPP, .openFile = ENOLCK}, true, true},
        // A disk made for another system keeps no links, but makes a file whole.
        {{.flock = ENOLCK, .openFile = EINVAL, .links = EPERM}, true, true},
        {{.flock = ENOLCK, .openFile = ENOLCK, .links = EPERM, .newFiles = EPERM}, false, false},
        {{.flock = ENOLCK, .openFile = ENOLCK, .links = EACCES}, false, false},
        // Locks that only seem to work keep nothing out without a lock file beside them.
        {{.links = EPERM, .newFiles = EPERM, .keptAlone = true}, false, false},
    };
    for (const auto& [fails, keptOut, byLockFile] : cases) {
        SCOPED_TRACE(fmt::format("failing with {}, {}, {} and {}{}", fails.flock, fails.openFile, fails.links,
                                 fails.newFiles, fails.keptAlone ? ", locks kept alone" : ""));
        const FailingLocks failing(fails);
        std::optional<CopyLock> first(std::in_place, scratch.path(), lockFile);
        EXPECT_EQ(first->keepsOthersOut(), keptOut);
        EXPECT_EQ(first->holdsLockFile(), byLockFile);
        EXPECT_EQ(fs::exists(fs::symlink_status(lockFile)), byLockFile);
        if (keptOut) {
            EXPECT_THAT(
                [&] { CopyLock second(scratch.path(), lockFile); },
                testing::ThrowsMessage<DirectoryError>(testing::AllOf(
                    testing::HasSubstr(scratch.path().string()), testing::HasSubstr("another copy"))));
        } else {
            EXPECT_FALSE(CopyLock(scratch.path(), lockFile).keepsOthersOut());
        }
        first.reset();
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 0) << "The lock file has gone";
    }
}

const FailingLocks::Kinds noLocks{.flock = ENOLCK, .openFile = ENOLCK, .process = ENOLCK};

// What the lock file of this process says, as a lock made on a disk without locks leaves it.
std::string ownLockText(const fs::path& folder) {
    const FailingLocks failing(noLocks);
    const CopyLock lock(folder, folder / "own.lock");
    return fs::read_symlink(folder / "own.lock");
}

// What a lock file says, a link or a file.
std::string textOf(const fs::path& lockFile) {
    if (fs::is_symlink(lockFile)) return fs::read_symlink(lockFile);
    std::ifstream in(lockFile);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::chrono::seconds ageOf(const fs::path& lockFile) {
    struct stat found {};
    EXPECT_EQ(lstat(lockFile.c_str(), &found), 0);
    return std::chrono::seconds(time(nullptr) - found.st_mtim.tv_sec);
}

// A player who deletes it, as the game says to when another computer's copy holds the folder, may leave it
// to another copy while this one still plays. The copy that plays makes it again as soon as it looks, unless
// the other has made its own by then: it has lost the folder, and leaves the other's as it is.
TEST_F(CopyLockTest, ALockFileDeletedAsItsCopyPlaysIsMadeAgainUnlessAnotherCopyHasMadeItsOwn) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    const std::string other = "0123456789abcdef:another-run::::4242:range-pc";
    for (const int links : {0, EPERM}) {
        SCOPED_TRACE(links ? "a file" : "a link");
        FailingLocks::Kinds fails = noLocks;
        fails.links = links;
        const FailingLocks failing(fails);
        std::optional<CopyLock> first(std::in_place, scratch.path(), lockFile);
        ASSERT_TRUE(first->holdsLockFile());
        const std::string made = textOf(lockFile);
        EXPECT_LT(ageOf(lockFile), 5s);

        ASSERT_TRUE(leaveFor(lockFile, 30s));
        std::this_thread::sleep_for(1100ms);
        EXPECT_TRUE(first->holds());
        EXPECT_LT(ageOf(lockFile), 5s) << "Renewed";

        fs::remove(lockFile);
        EXPECT_TRUE(first->holds());
        EXPECT_EQ(textOf(lockFile), made) << "Made again";
        EXPECT_THROW(CopyLock(scratch.path(), lockFile), DirectoryError);

        // Of the same kind as this copy's, since the other's disk is the same.
        const auto madeByAnother = [&] {
            links ? void(std::ofstream(lockFile) << other) : fs::create_symlink(other, lockFile);
        };
        fs::remove(lockFile);
        madeByAnother();
        EXPECT_FALSE(first->holds());
        EXPECT_TRUE(first->lost());
        fs::remove(lockFile);
        EXPECT_FALSE(first->holds()) << "Once lost, for good";
        EXPECT_FALSE(fs::exists(fs::symlink_status(lockFile))) << "And not made again";
        madeByAnother();
        first.reset();
        EXPECT_EQ(textOf(lockFile), other);
        fs::remove(lockFile);
    }
}

// A copy of the game in a process of its own, which holds the folder with the locks that `kinds` leave it
// until it is ended, as though the disk were mounted that way for it.
class HeldElsewhere {
public:
    HeldElsewhere(const fs::path& folder, const FailingLocks::Kinds& kinds) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const FailingLocks failing(kinds);
            try {
                const CopyLock lock(folder, folder / "kestan2.db.lock");
                [[maybe_unused]] const auto told = write(ready[1], "y", 1);
                pause();
            } catch (...) {
            }
            _exit(1);
        }
        close(ready[1]);
        char answer = 0;
        EXPECT_EQ(read(ready[0], &answer, 1), 1) << "It did not take the lock";
        close(ready[0]);
    }
    ~HeldElsewhere() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    HeldElsewhere(const HeldElsewhere&) = delete;
    HeldElsewhere& operator=(const HeldElsewhere&) = delete;

private:
    pid_t pid_ = 0;
};

// On a network folder whose locks each computer keeps to itself, the locks of every copy seem to work and
// keep nothing out; and a second mount of a folder may keep locks where the first has none. The lock file
// keeps the copies apart all the same.
TEST_F(CopyLockTest, ACopyWhoseLocksKeepNothingOutIsKeptOutByTheOthersLockFileAndKeepsOthersOutByItsOwn) {
    const FailingLocks::Kinds alone{.keptAlone = true}, working{};
    const struct {
        const char* copies;
        FailingLocks::Kinds first, second;
    } cases[] = {{"both keep their locks alone", alone, alone},
                 {"the first has working locks, the second none", working, noLocks},
                 {"the first has none, the second working locks", noLocks, working},
                 {"the first keeps its locks alone, the second has working ones", alone, working},
                 {"the first has working locks, the second keeps its own alone", working, alone}};
    for (const auto& [copies, first, second] : cases) {
        SCOPED_TRACE(copies);
        const TemporaryFolder folder;
        std::optional<HeldElsewhere> playing(std::in_place, folder.path(), first);
        const FailingLocks failing(second);
        try {
            CopyLock other(folder.path(), folder / "kestan2.db.lock");
            ADD_FAILURE() << "It was let in";
        } catch (const DirectoryError& error) {
            ASSERT_TRUE(error.holder());
            EXPECT_TRUE(error.holder()->isGame) << error.what();
        }
        playing.reset();
        // Killed, it has left its lock file, which the next copy takes over.
        EXPECT_TRUE(CopyLock(folder.path(), folder / "kestan2.db.lock").holdsLockFile());
    }
}

// How a copy names the folder whose kernel lock it holds.
std::string keptName(const fs::path& folder) {
    struct stat file {};
    EXPECT_EQ(stat(folder.c_str(), &file), 0);
    return fmt::format("{:x}-{}", file.st_dev, file.st_ino);
}

// A copy on this computer, in the same run of its system, is judged by its process only by a copy that sees
// the same processes: one in a sandbox of its own sees others by other numbers. It is judged then by the
// kernel's lock, which its maker held and this copy holds now, or else by the lock file's time, which a live
// copy renews every few seconds. Whatever this computer is named, or its own identifier says, in a sandbox.
TEST_F(CopyLockTest, ALockFileFromAnotherSandboxIsJudgedByTheKernelsLockOrByItsTime) {
    const LockFields own = fieldsOf(ownLockText(scratch.path()));
    ASSERT_FALSE(own.processes.empty()) << "This test sees its own processes";
    LockFields sandboxed = own;
    sandboxed.processes = "4026532173";
    sandboxed.process = 2;
    sandboxed.started = "1";
    LockFields unseen = own;
    unseen.processes = "";
    LockFields unbooted = own;
    unbooted.boot = "";
    LockFields renamed = own;
    renamed.computer = "vm";
    renamed.machine = "0123456789abcdef";
    LockFields keptInKernel = sandboxed;
    keptInKernel.kept = keptName(scratch.path());
    const struct {
        const char* maker;
        LockFields fields;
        std::chrono::seconds age;
        FailingLocks::Kinds locks;
        bool keptOut;
    } cases[] = {
        {"a copy in another sandbox, renewed just now", sandboxed, 2s, noLocks, true},
        {"a copy in another sandbox, not renewed for two minutes", sandboxed, 120s, noLocks, false},
        {"a copy that could not tell its process, renewed just now", unseen, 2s, noLocks, true},
        {"a copy that could not tell its process, not renewed for two minutes", unseen, 120s, noLocks, false},
        {"a copy that could not tell its system's run, renewed just now", unbooted, 2s, noLocks, true},
        {"a copy that could not tell its system's run, not renewed for two minutes", unbooted, 120s, noLocks,
         false},
        {"a copy in another sandbox that held the kernel's lock, which this one holds now",
         keptInKernel,
         2s,
         {},
         false},
        {"a copy in another sandbox that held the kernel's lock, which only seems held here",
         keptInKernel,
         2s,
         {.keptAlone = true},
         true},
        {"a copy in another sandbox that held the kernel's lock, on a disk without it here", keptInKernel, 2s,
         noLocks, true},
        {"this very process, under another name and identifier", renamed, 120s, noLocks, true},
    };
    for (const auto& [maker, fields, age, locks, keptOut] : cases) {
        SCOPED_TRACE(maker);
        const fs::path lockFile = scratch / "kestan2.db.lock";
        fs::create_symlink(fields.text(), lockFile);
        ASSERT_TRUE(leaveFor(lockFile, age));
        const FailingLocks failing(locks);
        try {
            const CopyLock lock(scratch.path(), lockFile);
            EXPECT_FALSE(keptOut) << "It was let in";
            EXPECT_NE(fs::read_symlink(lockFile), fields.text());
        } catch (const DirectoryError& error) {
            EXPECT_TRUE(keptOut) << error.what();
            ASSERT_TRUE(error.holder());
            EXPECT_TRUE(error.holder()->isGame) << "It is this computer's";
            EXPECT_EQ(fs::read_symlink(lockFile), fields.text());
        }
        fs::remove(lockFile);
    }
}

// As on a full disk that keeps no links: the lock file is not left empty, to keep every later start out.
TEST_F(CopyLockTest, ALockFileThatCannotBeWrittenWholeIsTakenAway) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    FailingLocks::Kinds fails = noLocks;
    fails.links = EPERM;
    const FailingLocks failing(fails);
    std::optional<CopyLock> first;
    {
        rlimit limit{}, none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
        getrlimit(RLIMIT_FSIZE, &limit);
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
        first.emplace(scratch.path(), lockFile);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, signal);
    }
    EXPECT_FALSE(first->keepsOthersOut());
    EXPECT_FALSE(fs::exists(fs::symlink_status(lockFile)));
    first.reset();
    EXPECT_TRUE(CopyLock(scratch.path(), lockFile).holdsLockFile()) << "The next start takes it";
}

// A copy on a disk that keeps no links makes the file, and writes in it a moment later. Another that finds
// it empty in the meantime waits, and is told that a copy of the game holds the folder.
TEST_F(CopyLockTest, ALockFileFoundEmptyIsWaitedFor) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    const std::string text = ownLockText(scratch.path());
    const FailingLocks failing(noLocks);
    std::ofstream(lockFile).flush();
    std::thread writer([&] {
        std::this_thread::sleep_for(50ms);
        std::ofstream(lockFile) << text;
    });
    EXPECT_THAT([&] { CopyLock second(scratch.path(), lockFile); },
                testing::ThrowsMessage<DirectoryError>(testing::HasSubstr("another copy of KESTAN2")));
    writer.join();
    std::string kept;
    std::ifstream(lockFile) >> kept;
    EXPECT_EQ(kept, text);
}

// Copies that start together, after one that was ended left its lock file, take it over one at a time: the
// first holds it, and every other is kept out, and told that a copy of the game holds it. It is a link, or a
// file on a disk that keeps no links.
TEST_F(CopyLockTest, ALockFileLeftBehindIsTakenOverByOneOfTheCopiesThatFindItAtOnce) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    std::string left = ownLockText(scratch.path());
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // The same computer and the same run of its system, and the number of a process that has gone.
    const std::string self = fmt::format(":{}:", getpid());
    left.replace(left.find(self), self.size(), fmt::format(":{}:", gone));
    constexpr int copies = 12;
    for (const int links : {0, EPERM}) {
        for (int round = 0; round < 10 && !HasFailure(); ++round) {
            SCOPED_TRACE(fmt::format("{}, round {}", links ? "a file" : "a link", round));
            if (links) {
                std::ofstream(lockFile) << left;
            } else {
                fs::create_symlink(left, lockFile);
            }
            int start[2];
            ASSERT_EQ(pipe(start), 0);
            std::vector<pid_t> started;
            for (int copy = 0; copy < copies; ++copy) {
                const pid_t each = fork();
                if (each == 0) {
                    close(start[1]);
                    char go = 0;
                    [[maybe_unused]] const auto read = ::read(start[0], &go, 1);
                    FailingLocks::Kinds fails = noLocks;
                    fails.links = links;
                    const FailingLocks failing(fails);
                    int status = 1;
                    try {
                        const CopyLock lock(scratch.path(), lockFile);
                        std::this_thread::sleep_for(300ms);
                        status = lock.keepsOthersOut() ? 0 : 2;
                    } catch (const DirectoryError& error) {
                        if (!error.holder() || !error.holder()->isGame) status = 3;
                    }
                    _exit(status);
                }
                started.push_back(each);
            }
            close(start[0]);
            close(start[1]);
            std::map<int, int> ended;
            for (const pid_t each : started) {
                int status = 0;
                waitpid(each, &status, 0);
                ++ended[WIFEXITED(status) ? WEXITSTATUS(status) : -1];
            }
            EXPECT_EQ(ended, (std::map<int, int>{{0, 1}, {1, copies - 1}}));
            EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 0) << "Nothing is left";
        }
    }
}

TEST_F(CopyLockTest, ALockHeldByAnotherProgramIsToldFromOneHeldByAnotherCopy) {
    for (const bool byFlock : {true, false}) {
        SCOPED_TRACE(byFlock ? "flock" : "lock kept with the open file");
        // The pipe closes as the program is replaced, and not before: until then the holder still has this
        // name.
        int ready[2];
        ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
        const pid_t other = fork();
        if (other == 0) {
            // It takes the lock, and hands it on to a program of another name.
            const int folder = open(scratch.path().c_str(), O_RDONLY | O_DIRECTORY);
            struct flock shared {
                .l_type = F_RDLCK, .l_whence = SEEK_SET
            };
            if (folder >= 0 &&
                (byFlock ? flock(folder, LOCK_EX) : fcntl(folder, F_OFD_SETLK, &shared)) == 0) {
                execl("/bin/sleep", "sleep", "60", nullptr);
            }
            [[maybe_unused]] const auto told = write(ready[1], "n", 1);
            _exit(1);
        }
        char answer = 0;
        close(ready[1]);
        ASSERT_EQ(read(ready[0], &answer, 1), 0) << "The lock was not taken, or the program not replaced";
        close(ready[0]);
        try {
            const FailingLocks failing({.flock = byFlock ? 0 : ENOLCK});
            CopyLock second(scratch.path(), scratch / "kestan2.db.lock");
            ADD_FAILURE() << "It was let in";
        } catch (const DirectoryError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("sleep (process {})", other)));
            ASSERT_TRUE(error.holder());
            EXPECT_FALSE(error.holder()->isGame);
            EXPECT_EQ(error.holder()->program, "sleep");
        }
        kill(other, SIGKILL);
        waitpid(other, nullptr, 0);
    }
}

}  // namespace
}  // namespace kestan2
