#include "platform/desktop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "platform/openal_audio.h"
#include "seams/failing_locks.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DesktopTest : public testing::Test {
protected:
    void setVariable(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        before.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    void TearDown() override {
        for (const auto& [name, value] : before) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    TemporaryFolder scratch;
    std::map<std::string, std::optional<std::string>> before;
};

TEST_F(DesktopTest, MakesPrivateDirectoriesOrSaysWhichItCannot) {
    setVariable("XDG_DATA_HOME", scratch / "data");
    const Directories directories = findDirectories({});
    EXPECT_EQ(directories.documents, scratch / "data/kestan2");
    EXPECT_EQ(fs::status(directories.documents).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(directories.temporary));
    makeTemporaryDirectory(directories);
    EXPECT_EQ(fs::status(directories.temporary).permissions(), fs::perms::owner_all);

    std::ofstream(scratch / "file") << "in the way";
    try {
        findDirectories(scratch / "file");
        ADD_FAILURE() << "A file was taken for a directory";
    } catch (const DirectoryError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(scratch / "file"));
        EXPECT_EQ(error.error(), std::errc::not_a_directory);
    }
    EXPECT_THAT([&] { findDirectories(scratch / "file/kestan2"); },
                testing::ThrowsMessage<DirectoryError>(testing::HasSubstr(scratch / "file/kestan2")));
}

TEST_F(DesktopTest, TheDeviceIdIsRandomAndOnceKeptPrivate) {
    const std::string id = describeDevice(scratch.path()).id;
    EXPECT_EQ(id.size(), 32U);
    EXPECT_FALSE(fs::exists(scratch / "device_id")) << "Kept only once the store has opened";
    keepDeviceId(scratch.path(), describeDevice(scratch.path()));
    const std::string kept = describeDevice(scratch.path()).id;
    EXPECT_EQ(describeDevice(scratch.path()).id, kept);
    EXPECT_NE(describeDevice(TemporaryFolder().path()).id, kept);
    EXPECT_EQ(fs::status(scratch / "device_id").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DesktopTest, TheNameKeyIsRandomAndOnceKeptPrivate) {
    const std::string key = describeDevice(scratch.path()).nameKey;
    EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(describeDevice(scratch.path()).nameKey, key);
    keepNameKey(scratch.path(), describeDevice(scratch.path()));
    const std::string kept = describeDevice(scratch.path()).nameKey;
    EXPECT_EQ(describeDevice(scratch.path()).nameKey, kept);
    EXPECT_NE(kept, describeDevice(scratch.path()).id);
    EXPECT_EQ(fs::status(scratch / "name_key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Whoever can read the name key can turn the public name back into a chosen identity.
TEST_F(DesktopTest, AnIdentityThatOthersMayReadIsClosedToThemAndGivenNothing) {
    const Device device = describeDevice(scratch.path());
    keepDeviceId(scratch.path(), device);
    keepNameKey(scratch.path(), device);
    using fs::perms;
    fs::permissions(scratch / "device_id",
                    perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    fs::permissions(scratch / "name_key", perms::owner_read | perms::group_read | perms::others_read);
    const Device again = describeDevice(scratch.path());
    EXPECT_EQ(again.id, device.id);
    EXPECT_EQ(again.nameKey, device.nameKey);
    EXPECT_EQ(fs::status(scratch / "device_id").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(fs::status(scratch / "name_key").permissions(), perms::owner_read);
}

TEST_F(DesktopTest, ADirectoryIsHeldByOneLockAtATimeAndNothingIsWrittenInIt) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    std::optional<CopyLock> first(std::in_place, scratch.path(), lockFile);
    EXPECT_THAT([&] { CopyLock second(scratch.path(), lockFile); },
                testing::ThrowsMessage<DirectoryError>(testing::HasSubstr("another copy of KESTAN2")));
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 0) << "Nor a lock file";
    first.reset();
    EXPECT_NO_THROW(CopyLock again(scratch.path(), lockFile));
}

TEST_F(DesktopTest, WhereADiskHasNoFlockTheOtherKindOfLockKeepsCopiesApartWhicheverFellBack) {
    std::ofstream(scratch / "kestan2.db") << "A store.";
    // What flock fails with in the first copy and in the second, or 0 where it works.
    const std::pair<int, int> cases[] = {{ENOLCK, ENOLCK}, {EOPNOTSUPP, 0}, {0, EOPNOTSUPP}};
    for (const fs::path& path : {scratch.path(), scratch / "kestan2.db"}) {
        for (const auto& [first, second] : cases) {
            SCOPED_TRACE(fmt::format("{}, flock failing with {} and {}", path.string(), first, second));
            const fs::path lockFile = fs::path(path) += ".lock";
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

TEST_F(DesktopTest, WhereADiskHasNeitherKindOfLockALockFileKeepsCopiesApartAndGoesWithTheLock) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    // What flock, the lock kept with the open file, making a link and making a new file fail with, and
    // whether another copy is kept out, and by a lock file.
    const struct {
        FailingLocks::Kinds fails;
        bool keptOut, byLockFile;
    } cases[] = {
        {{.flock = ENOLCK}, true, false},
        {{.openFile = EINVAL}, true, false},
        {{.flock = EOPNOTSUPP, .openFile = ENOLCK}, true, true},
        // A disk made for another system keeps no links, but makes a file whole.
        {{.flock = ENOLCK, .openFile = EINVAL, .links = EPERM}, true, true},
        {{.flock = ENOLCK, .openFile = ENOLCK, .links = EPERM, .newFiles = EPERM}, false, false},
        {{.flock = ENOLCK, .openFile = ENOLCK, .links = EACCES}, false, false},
    };
    for (const auto& [fails, keptOut, byLockFile] : cases) {
        SCOPED_TRACE(fmt::format("failing with {}, {}, {} and {}", fails.flock, fails.openFile, fails.links,
                                 fails.newFiles));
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

// A player who deletes it, as the game says to when another computer's copy holds the folder, may leave it
// to another copy while this one still plays.
TEST_F(DesktopTest, ALockFileThatAnotherCopyHasMadeSinceStaysWhenTheLockEnds) {
    const fs::path lockFile = scratch / "kestan2.db.lock";
    const std::string other = "0123456789abcdef:another-run:4242:4242:range-pc";
    const FailingLocks failing(noLocks);
    std::optional<CopyLock> first(std::in_place, scratch.path(), lockFile);
    ASSERT_TRUE(first->holdsLockFile());
    fs::remove(lockFile);
    fs::create_symlink(other, lockFile);
    first.reset();
    EXPECT_EQ(fs::read_symlink(lockFile), other);
}

// As on a full disk that keeps no links: the lock file is not left empty, to keep every later start out.
TEST_F(DesktopTest, ALockFileThatCannotBeWrittenWholeIsTakenAway) {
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
TEST_F(DesktopTest, ALockFileFoundEmptyIsWaitedFor) {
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
TEST_F(DesktopTest, ALockFileLeftBehindIsTakenOverByOneOfTheCopiesThatFindItAtOnce) {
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

TEST_F(DesktopTest, ALockHeldByAnotherProgramIsToldFromOneHeldByAnotherCopy) {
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

TEST_F(DesktopTest, ReadsLanguageAndCountryFromTheLocale) {
    setVariable("LANG", "fr_CA");
    setVariable("LC_MESSAGES", "");
    const std::map<std::string, std::string> cases{
        {"ja_JP.UTF-8", "ja JP"}, {"en_IE@euro", "en IE"}, {"ja", "ja "}, {"C.UTF-8", "en "}, {"", "fr CA"}};
    for (const auto& [locale, expected] : cases) {
        setVariable("LC_ALL", locale);
        const Device device = describeDevice(scratch.path());
        EXPECT_EQ(device.language + " " + device.country, expected);
    }
}

TEST_F(DesktopTest, OpensOnlyWebLinksAndAsOneArgument) {
    std::ofstream(scratch / "xdg-open") << "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n";
    fs::permissions(scratch / "xdg-open", fs::perms::owner_all);
    setVariable("PATH", scratch.path());
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/a b;$(c)"}) {
        openPhone()->openUrl(url);
    }

    std::string opened;
    for (int wait = 0; wait < 500 && opened.empty(); ++wait) {
        std::this_thread::sleep_for(20ms);
        std::getline(std::ifstream(scratch / "xdg-open.log"), opened, '\0');
    }
    EXPECT_EQ(opened, "1 https://example.com/a b;$(c)\n");
}

TEST_F(DesktopTest, SaysOnceThatThereIsNoSoundDevice) {
    setVariable("SDL_AUDIODRIVER", "none");
    testing::internal::CaptureStderr();
    const auto audio = openAudio();
    audio->play(audio->loadSound(scratch / "shot.ogg"), {});
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

}  // namespace
}  // namespace kestan2
