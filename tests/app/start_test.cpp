// Starts of the game on a data directory that it cannot have: one that another copy plays on, or whose store
// cannot be opened. Some run the game itself, with no screen, as a player would start it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "app/desktop_app.h"
#include "app/start_notice.h"
#include "catalogue/items.h"
#include "screens/checkout.h"
#include "seams/failing_locks.h"
#include "seams/failing_renames.h"
#include "seams/pipes.h"
#include "support/fakes.h"
#include "support/lock_fields.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using SteadyClock = std::chrono::steady_clock;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file, folder, link and pipe below `folder`, with its mode, and the size and a checksum of each file.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string& seen = contents[entry.path().lexically_relative(folder)];
        seen = fmt::format("{:o} ", static_cast<unsigned>(status.permissions()));
        if (status.type() == fs::file_type::regular) {
            const std::string bytes = bytesOf(entry.path());
            seen += fmt::format("{} bytes, {:016x}", bytes.size(), std::hash<std::string>{}(bytes));
        } else if (status.type() == fs::file_type::symlink) {
            seen += "link to " + fs::read_symlink(entry.path()).string();
        } else {
            seen += status.type() == fs::file_type::directory ? "folder" : "other";
        }
    }
    return contents;
}

Config on(const fs::path& dataDir) {
    Config config{.dataDir = dataDir};
    config.window.offscreen = true;
    return config;
}

// A data directory as a start and a quit leave it.
void playOnce(const fs::path& dataDir) {
    FakeAudio audio;
    DesktopApp(on(dataDir), audio).app().handle(SystemEvent::applicationExit);
}

bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    for (const auto end = SteadyClock::now() + limit; !condition(); std::this_thread::sleep_for(50ms)) {
        if (SteadyClock::now() > end) return false;
    }
    return true;
}

// Whether a process of the group has not yet ended: one that runs, or one whose threads still let go of
// what it held. A command that starts the game, such as one that makes a sandbox, may end before the game
// that it started has, and leave it to end on its own.
bool groupRuns(pid_t group) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        std::string stat;
        std::getline(std::ifstream(entry.path() / "stat"), stat);
        // The program's name, in brackets, may hold brackets of its own.
        std::istringstream fields(stat.substr(std::min(stat.size(), stat.rfind(')') + 1)));
        char state = 0;
        pid_t parent = 0, itsGroup = 0;
        if (!(fields >> state >> parent >> itsGroup) || itsGroup != group) continue;
        std::error_code gone;
        const auto threads = std::distance(fs::directory_iterator(entry.path() / "task", gone), {});
        if (state != 'Z' || threads > 1) return true;
    }
    return false;
}

// The game in a process of its own, with a window that nobody sees, as a player would start it. It may be
// kept from writing any file larger than `fileSizeLimit` bytes, as under the shell's ulimit.
class Copy {
public:
    // The variables are added to its environment. It may be started under another command, such as one that
    // puts it in a sandbox.
    explicit Copy(const fs::path& dataDir, const std::vector<std::string>& variables = {},
                  std::optional<rlim_t> fileSizeLimit = {}, const std::vector<std::string>& under = {}) {
        // A library loaded before the sanitizers' runtime is let be.
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen",
                                             "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"};
        environment.insert(environment.end(), variables.begin(), variables.end());
        for (char** each = environ; *each; ++each) {
            const std::string variable = *each;
            if (!variable.starts_with("SDL_VIDEODRIVER=") && !variable.starts_with("ASAN_OPTIONS=")) {
                environment.push_back(variable);
            }
        }
        std::vector<char*> pointers;
        for (std::string& variable : environment) pointers.push_back(variable.data());
        pointers.push_back(nullptr);
        std::vector<std::string> command = under;
        command.insert(command.end(), {KESTAN2_GAME, "--data-dir", dataDir});
        std::vector<char*> arguments;
        for (std::string& argument : command) arguments.push_back(argument.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, console_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
        // It meets a limit as a player's game would, however this process takes it.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGXFSZ);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // A group of its own, so that a signal reaches it under whatever command started it.
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
        // The new process takes the limit with it, and this one has it only until then.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit limited{.rlim_cur = fileSizeLimit.value_or(limit.rlim_cur), .rlim_max = limit.rlim_max};
        if (fileSizeLimit) setrlimit(RLIMIT_FSIZE, &limited);
        EXPECT_EQ(posix_spawnp(&pid_, arguments[0], &actions, &attributes, arguments.data(), pointers.data()),
                  0);
        if (fileSizeLimit) setrlimit(RLIMIT_FSIZE, &limit);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }

    ~Copy() {
        if (pid_ > 0) stop(SIGKILL);
    }

    // False when it has ended before then.
    bool runsFor(Millis time) {
        for (const auto end = SteadyClock::now() + time; SteadyClock::now() < end;) {
            if (hasEnded()) return false;
            std::this_thread::sleep_for(20ms);
        }
        return !hasEnded();
    }

    // Sends the signal and gives the exit status, or the signal that ended it, negated.
    int stop(int signal) {
        kill(-pid_, signal);
        if (!status_) {
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = status;
        }
        // Until then, the folder may still be held.
        EXPECT_TRUE(eventually([&] { return !groupRuns(pid_); }, 30s)) << "A process that it started runs on";
        pid_ = 0;
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -WTERMSIG(*status_);
    }

    // Sends the signal, and leaves it to end or not.
    void send(int signal) const { kill(-pid_, signal); }

    // What it has written on the console.
    std::string said() const { return bytesOf(console_); }

private:
    bool hasEnded() {
        int status = 0;
        if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_.has_value();
    }

    TemporaryFolder scratch_;
    fs::path console_ = scratch_ / "console";
    pid_t pid_ = 0;
    std::optional<int> status_;
};

TEST(SecondCopy, IsRefusedWhileTheFirstPlaysAndLeavesItsPurchaseAlone) {
    const TemporaryFolder folder;
    FakeAudio audio;
    DesktopApp first(on(folder / "data"), audio);
    Db& db = first.app().game().db;
    db.addAmmo("45acp", 300);
    db.setPlayPoint(db.getPlayPoint().point - 100);
    const auto bought = contentsOf(folder / "data");

    EXPECT_THAT([&] { DesktopApp second(on(folder / "data"), audio); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr((folder / "data").string()), HasSubstr("another copy"))));
    EXPECT_EQ(contentsOf(folder / "data"), bought);
    EXPECT_EQ(db.getStockAmmo("45acp"), 900);
}

TEST(SecondCopy, IsRefusedOnADiskWithoutFlockWhicheverCopyFellBack) {
    // What flock fails with as the first copy starts and as the second does, or 0 where it works.
    const std::pair<int, int> cases[] = {{ENOLCK, ENOLCK}, {EOPNOTSUPP, 0}, {0, ENOLCK}};
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(fmt::format("flock failing with {} and {}", first, second));
        const TemporaryFolder folder;
        FakeAudio audio;
        std::optional<DesktopApp> playing;
        {
            const FailingLocks failing({.flock = first});
            playing.emplace(on(folder / "data"), audio);
        }
        EXPECT_FALSE(playing->warning());
        // The store takes its own locks beside the copy's.
        Db& db = playing->app().game().db;
        db.addAmmo("45acp", 300);
        db.setPlayPoint(db.getPlayPoint().point - 100);
        const auto bought = contentsOf(folder / "data");

        const FailingLocks failing({.flock = second});
        EXPECT_THAT([&] { DesktopApp again(on(folder / "data"), audio); },
                    ThrowsMessage<DirectoryError>(
                        AllOf(HasSubstr((folder / "data").string()), HasSubstr("another copy"))));
        EXPECT_EQ(contentsOf(folder / "data"), bought);
        EXPECT_EQ(db.getStockAmmo("45acp"), 900);
    }
}

TEST(SecondCopy, IsRefusedOnAFolderWhoseStoreIsALinkToTheFirstOnes) {
    // The first copy makes its store as it starts, or finds one; in its folder, or where a link of its own
    // leads.
    const struct {
        bool hardLink, found, elsewhere;
    } cases[] = {{false, false, false}, {true, true, false}, {true, false, false}, {true, false, true}};
    for (const auto& [hardLink, found, elsewhere] : cases) {
        SCOPED_TRACE(fmt::format("{} link to a store that the first {}{}", hardLink ? "hard" : "symbolic",
                                 found ? "finds" : "makes", elsewhere ? " where its own link leads" : ""));
        const TemporaryFolder folder;
        FakeAudio audio;
        const fs::path store = folder / (elsewhere ? "share" : "a") / "kestan2.db";
        fs::create_directories(store.parent_path());
        fs::create_directories(folder / "a");
        if (elsewhere) fs::create_symlink(store, folder / "a/kestan2.db");
        if (found) playOnce(folder / "a");
        DesktopApp first(on(folder / "a"), audio);
        Db& db = first.app().game().db;
        db.addAmmo("45acp", 600);
        fs::create_directory(folder / "b");
        hardLink ? fs::create_hard_link(store, folder / "b/kestan2.db")
                 : fs::create_symlink(store, folder / "b/kestan2.db");
        const auto bought = contentsOf(folder.path());

        EXPECT_THAT([&] { DesktopApp second(on(folder / "b"), audio); },
                    ThrowsMessage<DirectoryError>(
                        AllOf(HasSubstr((folder / "b/kestan2.db").string()), HasSubstr("another copy"))));
        EXPECT_EQ(contentsOf(folder.path()), bought);
        EXPECT_EQ(db.getStockAmmo("45acp"), 1200);
    }
}

TEST(SecondCopy, SaysSoInAWindowAndFailsUntilTheFirstHasEnded) {
    const TemporaryFolder folder;
    Copy first(folder / "data");
    ASSERT_TRUE(eventually([&] { return fs::exists(folder / "data/device_id"); }, 60s)) << first.said();

    Copy second(folder / "data");
    EXPECT_TRUE(second.runsFor(1500ms)) << "It waits for the player to read why it does not start";
    EXPECT_EQ(second.stop(SIGTERM), 1) << "Closing its window ends it with a failure";
    EXPECT_THAT(second.said(), HasSubstr("another copy of KESTAN2 is using it"));

    // The lock goes with the process, however it ends.
    EXPECT_EQ(first.stop(SIGKILL), -SIGKILL);
    Copy third(folder / "data");
    EXPECT_TRUE(third.runsFor(3s));
    EXPECT_EQ(third.stop(SIGTERM), 0) << third.said();
    EXPECT_THAT(third.said(), Not(HasSubstr("another copy")));
}

// A disk that keeps no locks of any kind, such as a network home whose lock service has gone, as a copy of
// the game that is loaded with this library finds it.
const std::string noLocks = std::string("LD_PRELOAD=") + KESTAN2_NO_LOCKS;
const FailingLocks::Kinds noLocksAtAll{.flock = ENOLCK, .openFile = ENOLCK, .process = ENOLCK};

// Read as a program that takes no locks, whatever the disk keeps, and with the log's index in its own memory.
std::string integrityOf(const fs::path& store) {
    SQLite::Database database(store.string(), SQLite::OPEN_READWRITE, 0, "unix-none");
    database.exec("PRAGMA locking_mode = EXCLUSIVE");
    return database.execAndGet("PRAGMA integrity_check").getString();
}

TEST(SecondCopy, OnADiskWithoutLocksIsRefusedBeforeItWritesAndTheFirstPlaysOnWhole) {
    const TemporaryFolder folder;
    const FailingLocks failing(noLocksAtAll);
    FakeAudio audio;
    std::optional<DesktopApp> first(std::in_place, on(folder / "data"), audio);
    EXPECT_FALSE(first->warning());
    Db& db = first->app().game().db;
    db.addAmmo("45acp", 300);
    const auto bought = contentsOf(folder / "data");
    ASSERT_TRUE(bought.contains("kestan2.db-wal"));

    EXPECT_THAT([&] { DesktopApp second(on(folder / "data"), audio); },
                ThrowsMessage<DirectoryError>(
                    AllOf(HasSubstr((folder / "data").string()), HasSubstr("another copy"))));
    EXPECT_EQ(contentsOf(folder / "data"), bought);

    db.addAmmo("45acp", 300);
    first->app().handle(SystemEvent::applicationExit);
    first.reset();
    EXPECT_THAT(contentsOf(folder / "data"), Not(Contains(testing::Key("kestan2.db.lock"))))
        << "The lock went with it";
    EXPECT_EQ(integrityOf(folder / "data/kestan2.db"), "ok");
    first.emplace(on(folder / "data"), audio);
    EXPECT_EQ(first->app().game().db.getStockAmmo("45acp"), 1200);
}

TEST(SecondCopy, OnADiskWithoutLocksIsToldInItsWindowAndLeavesTheFirstOnesFilesAsTheyAre) {
    const TemporaryFolder folder;
    Copy first(folder / "data", {noLocks});
    ASSERT_TRUE(eventually([&] { return fs::exists(folder / "data/kestan2.db-wal"); }, 60s)) << first.said();
    // The first plays on, and its store's files are as it keeps them.
    std::this_thread::sleep_for(500ms);
    const auto playing = contentsOf(folder / "data");

    Copy second(folder / "data", {noLocks});
    EXPECT_TRUE(second.runsFor(1500ms)) << "It waits for the player to read why it does not start";
    EXPECT_EQ(contentsOf(folder / "data"), playing);
    EXPECT_EQ(second.stop(SIGTERM), 1);
    EXPECT_THAT(second.said(), HasSubstr("another copy of KESTAN2 is using it"));
    EXPECT_EQ(contentsOf(folder / "data"), playing);
    EXPECT_EQ(first.stop(SIGTERM), 0) << first.said();
    EXPECT_EQ(integrityOf(folder / "data/kestan2.db"), "ok");
}

// What a lock file of this process says, field by field.
LockFields ownLockFields(const fs::path& scratch) {
    const FailingLocks failing(noLocksAtAll);
    const DataFolder held(scratch / "own");
    return fieldsOf(fs::read_symlink(scratch / "own/kestan2.db.lock"));
}

// The lock file of a copy that plays in its own process.
fs::path lockFileIn(const fs::path& dataDir) {
    return dataDir / "kestan2.db.lock";
}

// The folder for pictures is the last that a start makes before the game plays.
bool playsOn(const fs::path& dataDir) {
    return fs::exists(dataDir / "device_id") && fs::exists(fs::symlink_status(lockFileIn(dataDir))) &&
           fs::exists(dataDir / "kestan2-tmp");
}

// A second copy that is refused says so until its window is closed, and changes nothing meanwhile.
void expectRefusedBeside(const fs::path& dataDir, const std::vector<std::string>& variables,
                         const std::vector<std::string>& under = {}) {
    const auto playing = contentsOf(dataDir);
    Copy second(dataDir, variables, {}, under);
    EXPECT_TRUE(second.runsFor(1500ms)) << "It waits for the player to read why it does not start";
    EXPECT_EQ(contentsOf(dataDir), playing);
    EXPECT_EQ(second.stop(SIGTERM), 1) << second.said();
    EXPECT_THAT(second.said(), HasSubstr("another copy of KESTAN2 is using it"));
    EXPECT_EQ(contentsOf(dataDir), playing);
}

// Such as a network folder mounted without its lock service, whose locks each computer keeps to itself: every
// lock seems taken, and keeps nothing out. Or a second mount of the folder, whose locks fail where the first
// one's work.
TEST(SecondCopy, WhoseLocksKeepNothingOutIsRefusedBesideTheFirst) {
    const std::string keptAlone = "KESTAN2_LOCKS_KEPT_ALONE=1";
    const struct {
        const char* copies;
        std::vector<std::string> first, second;
    } cases[] = {{"both keep their locks alone", {noLocks, keptAlone}, {noLocks, keptAlone}},
                 {"the first has working locks, the second none", {}, {noLocks}},
                 {"the first has none, the second working locks", {noLocks}, {}}};
    for (const auto& [copies, first, second] : cases) {
        SCOPED_TRACE(copies);
        const TemporaryFolder folder;
        Copy playing(folder / "data", first);
        ASSERT_TRUE(eventually([&] { return playsOn(folder / "data"); }, 60s)) << playing.said();
        std::this_thread::sleep_for(500ms);
        expectRefusedBeside(folder / "data", second);
        EXPECT_EQ(playing.stop(SIGTERM), 0) << playing.said();
        EXPECT_FALSE(fs::exists(fs::symlink_status(lockFileIn(folder / "data"))));
        EXPECT_EQ(integrityOf(folder / "data/kestan2.db"), "ok");
    }
}

// A sandbox of its own processes, as a sandboxed desktop program runs in, or nothing where this machine has
// none to give.
std::vector<std::string> sandbox() {
    if (std::system("unshare --fork --pid --mount-proc true >/dev/null 2>&1") != 0) return {};
    return {"unshare", "--fork", "--pid", "--mount-proc"};
}

// A copy in a sandbox sees the processes of another by other numbers, or not at all. It is kept out while
// the other plays, and plays once that one is killed: at once where the disk keeps locks, and on one without
// them once the lock file has gone unrenewed for a minute, which the test makes it seem.
TEST(SecondCopy, InASandboxIsRefusedBesideALiveOneAndPlaysAfterOneWasKilled) {
    const std::vector<std::string> sandboxed = sandbox();
    if (sandboxed.empty()) GTEST_SKIP() << "This machine makes no sandboxes";
    const struct {
        const char* copies;
        bool first, second;
    } cases[] = {{"the second in a sandbox", false, true},
                 {"the first in a sandbox", true, false},
                 {"each in a sandbox of its own", true, true}};
    for (const bool locks : {false, true}) {
        for (const auto& [copies, first, second] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", copies, locks ? "with locks" : "without locks"));
            const std::vector<std::string> variables =
                locks ? std::vector<std::string>{} : std::vector{noLocks};
            const auto under = [&](bool inSandbox) {
                return inSandbox ? sandboxed : std::vector<std::string>{};
            };
            const TemporaryFolder folder;
            const fs::path data = folder / "data";
            Copy playing(data, variables, {}, under(first));
            ASSERT_TRUE(eventually([&] { return playsOn(data); }, 60s)) << playing.said();
            std::this_thread::sleep_for(500ms);
            expectRefusedBeside(data, variables, under(second));

            EXPECT_EQ(playing.stop(SIGKILL), -SIGKILL);
            ASSERT_TRUE(fs::exists(fs::symlink_status(lockFileIn(data)))) << "A killed copy leaves it";
            if (!locks) {
                ASSERT_TRUE(leaveFor(lockFileIn(data), 120s));
            }
            const std::string left = fs::read_symlink(lockFileIn(data));
            Copy next(data, variables, {}, under(second));
            std::error_code moving;
            EXPECT_TRUE(eventually(
                [&] {
                    const fs::path now = fs::read_symlink(lockFileIn(data), moving);
                    return !moving && now != left;
                },
                60s))
                << "It has taken the lock file over";
            EXPECT_TRUE(next.runsFor(1s));
            EXPECT_EQ(next.stop(SIGTERM), 0) << next.said();
            EXPECT_THAT(next.said(), Not(HasSubstr("another copy")));
        }
    }
}

// As the window asks the player to when another computer's copy holds the folder: a copy that plays makes
// its lock file again at once. Should another copy have made its own in the meantime, the first saves
// nothing more, not even as it ends, and tells the player so until they close its window.
TEST(LockFile, DeletedAsACopyPlaysIsMadeAgainOrLeavesTheFolderToTheCopyThatMadeItsOwn) {
    const TemporaryFolder folder;
    const fs::path data = folder / "data";
    Copy playing(data, {noLocks});
    ASSERT_TRUE(eventually([&] { return playsOn(data); }, 60s)) << playing.said();
    // Its first writes are done, so that only the watch of its lock file makes it again.
    std::this_thread::sleep_for(500ms);
    const std::string made = fs::read_symlink(lockFileIn(data));
    fs::remove(lockFileIn(data));
    ASSERT_TRUE(eventually([&] { return fs::exists(fs::symlink_status(lockFileIn(data))); }, 10s));
    EXPECT_EQ(fs::read_symlink(lockFileIn(data)), made);
    expectRefusedBeside(data, {noLocks});

    // A live process of this computer has made it, as another copy would.
    const LockFields other = ownLockFields(folder.path());
    fs::remove(lockFileIn(data));
    fs::create_symlink(other.text(), lockFileIn(data));
    ASSERT_TRUE(eventually([&] { return playing.said().find("has taken over") != std::string::npos; }, 10s));
    const auto left = contentsOf(data);
    EXPECT_TRUE(playing.runsFor(1000ms)) << "It waits for the player to read why it stops";
    EXPECT_EQ(playing.stop(SIGTERM), 1);
    EXPECT_EQ(contentsOf(data), left) << "It has written nothing as it ended";
    EXPECT_EQ(fs::read_symlink(lockFileIn(data)), other.text());
}

// The copy that has lost its folder refuses every write: no purchase is thanked for that it does not keep.
TEST(LockFile, ThatAnotherCopyHasMadeInPlaceOfThisOnesLetsItStoreNoPurchase) {
    const TemporaryFolder folder;
    const fs::path data = folder / "data";
    const FailingLocks failing(noLocksAtAll);
    FakeAudio audio;
    std::optional<DesktopApp> playing(std::in_place, on(data), audio);
    Game& game = playing->app().game();
    game.db.setPoint(1000);
    const ItemRecord& box = *items::getItem("45acp");
    const auto buy = [&] {
        Checkout checkout(game);
        return checkout.pay(Currency::kp, 100, [&] { checkout.grant(box); });
    };
    // Deleted, it is made again before the purchase is kept.
    fs::remove(lockFileIn(data));
    EXPECT_EQ(buy(), Payment::made);
    EXPECT_TRUE(fs::exists(fs::symlink_status(lockFileIn(data))));
    const int stock = game.db.getStockAmmo("45acp");

    const auto other = LockFields{"0123456789abcdef", "another-run", "", "", "4242", 4242, "range-pc"}.text();
    fs::remove(lockFileIn(data));
    fs::create_symlink(other, lockFileIn(data));
    const auto taken = contentsOf(data);
    EXPECT_EQ(buy(), Payment::notStored);
    EXPECT_EQ(game.db.getStockAmmo("45acp"), stock);
    EXPECT_EQ(game.db.getPoint().point, 900);
    playing->app().handle(SystemEvent::applicationExit);
    playing.reset();
    EXPECT_EQ(contentsOf(data), taken);
}

// As when the terminal that started the game is closed.
TEST(Quit, OnAHangUpLeavesTheFolderAsClosingTheWindowDoes) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        for (const bool locks : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", strsignal(signal), locks ? "with locks" : "without locks"));
            const TemporaryFolder folder;
            playOnce(folder / "data");
            Copy playing(folder / "data", locks ? std::vector<std::string>{} : std::vector{noLocks});
            ASSERT_TRUE(eventually([&] { return playsOn(folder / "data"); }, 60s)) << playing.said();
            std::this_thread::sleep_for(500ms);
            EXPECT_EQ(playing.stop(signal), 0) << playing.said();
            std::set<std::string> names;
            for (const auto& [name, seen] : contentsOf(folder / "data")) names.insert(name);
            EXPECT_THAT(names, Not(Contains(AnyOf("kestan2.db.lock", "kestan2.db-wal", "kestan2.db-shm"))));
            EXPECT_EQ(integrityOf(folder / "data/kestan2.db"), "ok");
        }
    }
}

// As under nohup, which a player may start it with to close the terminal and play on.
TEST(Quit, IsNotMadeByAHangUpThatTheGameIsToIgnore) {
    const TemporaryFolder folder;
    // The game that this process starts ignores it too.
    const auto handler = std::signal(SIGHUP, SIG_IGN);
    Copy playing(folder / "data");
    std::signal(SIGHUP, handler);
    ASSERT_TRUE(eventually([&] { return playsOn(folder / "data"); }, 60s)) << playing.said();
    playing.send(SIGHUP);
    EXPECT_TRUE(playing.runsFor(1000ms)) << "It plays on";
    EXPECT_EQ(playing.stop(SIGTERM), 0) << playing.said();
}

// A disk that takes no lock file either leaves nothing to keep another copy out with: the player is told so
// before the game has opened anything.
TEST(DataFolder, OnADiskThatTakesNoLockFileEitherWarnsBeforeAnythingIsWritten) {
    const TemporaryFolder folder;
    playOnce(folder / "data");
    const auto before = contentsOf(folder / "data");
    Copy copy(folder / "data", {noLocks, "KESTAN2_NO_LOCK_FILES=1"});
    ASSERT_TRUE(eventually([&] { return copy.said().find("cannot lock") != std::string::npos; }, 60s));
    EXPECT_TRUE(copy.runsFor(1000ms)) << "It waits for the player to read the warning";
    EXPECT_EQ(contentsOf(folder / "data"), before);
    EXPECT_EQ(copy.stop(SIGTERM), 0) << "Closing the warning's window ends the game";
    EXPECT_EQ(contentsOf(folder / "data"), before);
}

// Where a disk keeps no lock, or takes no lock file, for the folder or for the store that its link leads to,
// the warning is shown, and only there.
TEST(DataFolder, WarnsWhereTheFolderOrTheStoreCannotBeKeptForOneCopy) {
    const FailingLocks::Kinds nothingKeeps{
        .flock = ENOLCK, .openFile = ENOLCK, .process = ENOLCK, .links = EPERM, .newFiles = EPERM};
    const struct {
        const char* disk;
        const char* fails;
        bool made, warned;
        // Its locks seem to work, and keep nothing out.
        bool keptAlone = false;
    } cases[] = {{"the folder's", "data", true, true},
                 {"the store's", "share", true, true},
                 {"the store's, which a first start is to make there", "share", false, true},
                 {"neither", "elsewhere", true, false},
                 {"the folder's, whose locks only seem to work", "data", true, true, true},
                 {"the store's, whose locks only seem to work", "share", true, true, true}};
    for (const auto& [disk, fails, made, warned, keptAlone] : cases) {
        SCOPED_TRACE(fmt::format("Nothing keeps a copy out on {} disk", disk));
        const TemporaryFolder folder;
        fs::create_directories(folder / "share");
        if (made) playOnce(folder / "share");
        fs::create_directory(folder / "data");
        fs::create_symlink(folder / "share/kestan2.db", folder / "data/kestan2.db");
        FailingLocks::Kinds kinds = nothingKeeps;
        if (keptAlone) kinds = {.links = EPERM, .newFiles = EPERM, .keptAlone = true};
        kinds.below = folder / fails;
        const FailingLocks failing(kinds);
        EXPECT_EQ(DataFolder(folder / "data").warning().has_value(), warned);
    }
}

// Leaves the lock file of a copy of the game in its own process, killed as it plays.
std::string leftByAKilledCopy(const fs::path& data) {
    const pid_t copy = fork();
    if (copy == 0) {
        new DataFolder(data);
        raise(SIGKILL);
    }
    waitpid(copy, nullptr, 0);
    return fs::read_symlink(data / "kestan2.db.lock");
}

TEST(LockFile, LeftByACopyThatHasGoneIsTakenOver) {
    const TemporaryFolder scratch;
    const LockFields own = ownLockFields(scratch.path());
    ASSERT_FALSE(own.boot.empty());
    const FailingLocks failing(noLocksAtAll);
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // This process's own, with one field changed.
    const auto ownWith = [&](const std::function<void(LockFields&)>& change) {
        LockFields fields = own;
        change(fields);
        return fields.text();
    };

    const std::map<std::string, std::function<void(const fs::path&)>> leftBy{
        {"a copy that was killed", [](const fs::path& data) { leftByAKilledCopy(data); }},
        // This process started later than that copy.
        {"a copy that was killed, whose number another process has now",
         [](const fs::path& data) {
             LockFields left = fieldsOf(leftByAKilledCopy(data));
             left.process = getpid();
             fs::remove(data / "kestan2.db.lock");
             fs::create_symlink(left.text(), data / "kestan2.db.lock");
         }},
        {"a copy that was killed as it took over another's",
         [&](const fs::path& data) {
             for (const char* name : {"kestan2.db.lock", "kestan2.db.lock-taking-over"}) {
                 fs::create_symlink(ownWith([&](LockFields& f) { f.process = gone; }), data / name);
             }
         }},
        {"a process that has gone",
         [&](const fs::path& data) {
             fs::create_symlink(ownWith([&](LockFields& f) { f.process = gone; }), data / "kestan2.db.lock");
         }},
        {"another process under the same number",
         [&](const fs::path& data) {
             fs::create_symlink(ownWith([](LockFields& f) { f.started = "1"; }), data / "kestan2.db.lock");
         }},
        {"a copy before the system started again",
         [&](const fs::path& data) {
             fs::create_symlink(ownWith([](LockFields& f) { f.boot = "another-run"; }),
                                data / "kestan2.db.lock");
         }},
        {"a copy on a disk that keeps no links",
         [&](const fs::path& data) {
             std::ofstream(data / "kestan2.db.lock") << ownWith([&](LockFields& f) { f.process = gone; });
         }},
    };
    for (const auto& [by, leave] : leftBy) {
        SCOPED_TRACE(by);
        const fs::path data = scratch / by;
        playOnce(data);
        leave(data);
        ASSERT_TRUE(fs::exists(fs::symlink_status(data / "kestan2.db.lock")));
        FakeAudio audio;
        std::optional<DesktopApp> app(std::in_place, on(data), audio);
        EXPECT_FALSE(app->warning());
        EXPECT_EQ(fieldsOf(fs::read_symlink(data / "kestan2.db.lock")), own);
        EXPECT_THROW(DesktopApp(on(data), audio), DirectoryError) << "It is held again";
        app.reset();
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / "kestan2.db.lock")));
        EXPECT_THAT(contentsOf(data), Not(Contains(testing::Key(HasSubstr("kestan2.db.lock")))))
            << "Nothing is left aside";
    }
}

// Another computer is told by its identifier or its name: two may have the same name, and a copy of one's
// system on another the same identifier.
TEST(LockFile, OfACopyOnAnotherComputerKeepsThisOneOutAndNamesTheComputerAndTheFile) {
    const TemporaryFolder scratch;
    const LockFields own = ownLockFields(scratch.path());
    const struct {
        const char* computer;
        std::string machine, name;
    } others[] = {{"another computer", "0123456789abcdef", "range-pc"},
                  {"another computer of the same name", "0123456789abcdef", own.computer},
                  {"a copy of this computer's system", own.machine, "range-pc"}};
    for (const auto& [computer, machine, name] : others) {
        SCOPED_TRACE(computer);
        const TemporaryFolder folder;
        playOnce(folder / "data");
        const fs::path lockFile = folder / "data/kestan2.db.lock";
        fs::create_symlink(LockFields{machine, "another-run", "", "", "4242", 4242, name}.text(), lockFile);
        const auto before = contentsOf(folder / "data");
        FakeAudio audio;
        // Whether this disk keeps locks or not.
        for (const bool locks : {false, true}) {
            SCOPED_TRACE(locks ? "with locks" : "without locks");
            std::optional<FailingLocks> failing;
            if (!locks) failing.emplace(noLocksAtAll);
            try {
                DesktopApp app(on(folder / "data"), audio);
                ADD_FAILURE() << "It started";
            } catch (const DirectoryError& error) {
                EXPECT_THAT(error.what(), AllOf(HasSubstr(name), HasSubstr(lockFile.string())));
                const StartProblem problem = problemOf(error);
                EXPECT_EQ(problem.file, lockFile);
                EXPECT_THAT(problem.cause.en, AllOf(HasSubstr(name), HasSubstr("delete")));
                EXPECT_THAT(problem.cause.ja, AllOf(HasSubstr(name), HasSubstr("削除")));
            }
            EXPECT_EQ(contentsOf(folder / "data"), before);
        }
        fs::remove(lockFile);
        const FailingLocks failing(noLocksAtAll);
        EXPECT_NO_THROW(playOnce(folder / "data")) << "Deleted, as the window says, it lets the game in";
    }
}

// On a disk that keeps no links, the lock file of a copy that ends, or that another copy takes over, may go
// just as this one reads it; it is then no longer in the way.
TEST(LockFile, ThatGoesAsItIsReadLetsTheGameIn) {
    const TemporaryFolder folder;
    playOnce(folder / "data");
    const fs::path lockFile = folder / "data/kestan2.db.lock";
    // One that would keep the game out if it stayed.
    std::ofstream(lockFile)
        << LockFields{"0123456789abcdef", "another-run", "", "", "4242", 4242, "range-pc"}.text();
    FailingLocks::Kinds fails = noLocksAtAll;
    fails.links = EPERM;
    const FailingLocks failing(fails);
    const SwappedOnOpen gone(lockFile, SwappedOnOpen::Becomes::nothing);
    FakeAudio audio;
    std::optional<DesktopApp> app(std::in_place, on(folder / "data"), audio);
    EXPECT_TRUE(gone.happened());
    EXPECT_FALSE(app->warning());
    EXPECT_THROW(DesktopApp(on(folder / "data"), audio), DirectoryError) << "It holds the folder";
    app.reset();
    EXPECT_FALSE(fs::exists(lockFile));
}

TEST(LockFile, ThatIsNotTheGamesKeepsTheGameOutAndIsLeftAsItIs) {
    const auto linkTo = [](const LockFields& fields) {
        return [text = fields.text()](const fs::path& file) { fs::create_symlink(text, file); };
    };
    const std::map<std::string, std::function<void(const fs::path&)>> others{
        {"a folder, as another program locks a store",
         [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to somewhere", [](const fs::path& file) { fs::create_symlink("/etc/passwd", file); }},
        {"a file of words", [](const fs::path& file) { std::ofstream(file) << "Do not touch."; }},
        // Of another computer, were its fields such as the game writes.
        {"a name too long to be a computer's", linkTo({"m", "b", "", "", "1", 1, std::string(300, 'x')})},
        {"a computer's name with a control character", linkTo({"m", "b", "", "", "1", 1, "range\apc"})},
        {"a process numbered 0", linkTo({"m", "b", "", "", "0", 0, "pc"})},
        {"a start that is no number", linkTo({"m", "b", "", "", "soon", 1, "pc"})},
        {"processes that are no number", linkTo({"m", "b", "many", "", "1", 1, "pc"})},
        {"a locked file not named as the game names one", linkTo({"m", "b", "", "here", "1", 1, "pc"})},
        // As a copy that was ended before it could write what it had made leaves it.
        {"a file left empty", [](const fs::path& file) { std::ofstream{file}; }},
    };
    const FailingLocks failing(noLocksAtAll);
    for (const auto& [kind, make] : others) {
        SCOPED_TRACE(kind);
        const TemporaryFolder folder;
        playOnce(folder / "data");
        const fs::path lockFile = folder / "data/kestan2.db.lock";
        make(lockFile);
        const auto before = contentsOf(folder.path());
        FakeAudio audio;
        try {
            DesktopApp app(on(folder / "data"), audio);
            ADD_FAILURE() << "It started";
        } catch (const DirectoryError& error) {
            EXPECT_THAT(error.what(), HasSubstr("another program has it locked"));
            // The player is shown which file it is, to delete if nothing else plays.
            const StartProblem problem = problemOf(error);
            EXPECT_EQ(problem.file, lockFile);
            EXPECT_THAT(problem.cause.en, HasSubstr("delete this file"));
            EXPECT_THAT(problem.cause.ja, HasSubstr("削除"));
        }
        EXPECT_EQ(contentsOf(folder.path()), before);
    }
}

// The lock file beside a store that a link leads to is watched as the folder's is: made again when it has
// gone, and left to the copy that has made its own in its place.
TEST(LockFile, BesideAStoreThatALinkLeadsToIsWatchedAsTheFoldersIs) {
    const TemporaryFolder folder;
    fs::create_directories(folder / "share");
    fs::create_directory(folder / "data");
    fs::create_symlink(folder / "share/kestan2.db", folder / "data/kestan2.db");
    const FailingLocks failing(noLocksAtAll);
    DataFolder held(folder / "data");
    const fs::path lockFile = folder / "share/kestan2.db.lock";
    const std::string made = fs::read_symlink(lockFile);
    fs::remove(lockFile);
    EXPECT_TRUE(held.holds());
    ASSERT_TRUE(fs::is_symlink(lockFile)) << "Made again";
    EXPECT_EQ(fs::read_symlink(lockFile), made);

    const auto other = LockFields{"0123456789abcdef", "another-run", "", "", "4242", 4242, "range-pc"}.text();
    fs::remove(lockFile);
    fs::create_symlink(other, lockFile);
    EXPECT_FALSE(held.holds());
    EXPECT_TRUE(held.lost());
}

// A disk may fail a read of the lock file for a moment, as the game finds one that becomes a pipe as it opens
// it: the copy that plays keeps the folder, and its saves.
TEST(LockFile, ThatCannotBeReadForAMomentLeavesTheFolderToTheCopyThatPlays) {
    const TemporaryFolder folder;
    FailingLocks::Kinds fails = noLocksAtAll;
    fails.links = EPERM;
    const FailingLocks failing(fails);
    DataFolder held(folder / "data");
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(lockFileIn(folder / "data"))));
    const SwappedOnOpen unreadable(lockFileIn(folder / "data"), SwappedOnOpen::Becomes::pipe);
    EXPECT_TRUE(held.holds());
    EXPECT_TRUE(unreadable.happened());
    EXPECT_FALSE(held.lost());
}

// Such as a home whose folder of saved games is a link to a network share.
TEST(DataFolder, ReachedThroughALinkOnADiskWithoutLocksIsKeptByItsOneLockFile) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "share");
    fs::create_directory_symlink(folder / "share", folder / "home");
    playOnce(folder / "share/data");
    const FailingLocks failing(noLocksAtAll);
    std::optional<DataFolder> held(std::in_place, folder / "home/data");
    EXPECT_FALSE(held->warning());
    EXPECT_THAT([&] { DataFolder other(folder / "share/data"); },
                ThrowsMessage<DirectoryError>(HasSubstr("another copy")));
    held.reset();
    EXPECT_THAT(contentsOf(folder / "share/data"), Not(Contains(testing::Key(HasSubstr("lock")))));
}

TEST(Store, KeptInItsLogOnALocalDiskOpensAndPlaysOnADiskWithoutLocks) {
    const TemporaryFolder folder;
    playOnce(folder / "data");
    {
        SQLite::Database store((folder / "data/kestan2.db").string());
        ASSERT_EQ(store.execAndGet("PRAGMA journal_mode").getString(), "wal");
    }
    const FailingLocks failing(noLocksAtAll);
    FakeAudio audio;
    std::optional<DesktopApp> app(std::in_place, on(folder / "data"), audio);
    EXPECT_FALSE(app->warning());
    app->app().game().db.addAmmo("45acp", 300);
    app->app().handle(SystemEvent::applicationExit);
    app.reset();
    EXPECT_EQ(integrityOf(folder / "data/kestan2.db"), "ok");
    app.emplace(on(folder / "data"), audio);
    EXPECT_EQ(app->app().game().db.getStockAmmo("45acp"), 900);
}

TEST(SecondCopy, IsRefusedFromALocalFolderWhoseStoreIsALinkToTheFirstOnesOnADiskWithoutLocks) {
    const TemporaryFolder folder;
    FailingLocks::Kinds share = noLocksAtAll;
    share.below = folder / "share";
    const FailingLocks failing(share);
    fs::create_directories(folder / "share");
    for (const char* local : {"a", "b"}) {
        fs::create_directory(folder / local);
        fs::create_symlink(folder / "share/kestan2.db", folder / local / "kestan2.db");
    }
    FakeAudio audio;
    // The first makes the store there as it starts.
    DesktopApp first(on(folder / "a"), audio);
    EXPECT_FALSE(first.warning());
    first.app().game().db.addAmmo("45acp", 300);
    const auto bought = contentsOf(folder.path());
    ASSERT_TRUE(bought.contains("share/kestan2.db.lock"));

    EXPECT_THAT([&] { DesktopApp second(on(folder / "b"), audio); },
                ThrowsMessage<DirectoryError>(
                    AllOf(HasSubstr((folder / "b/kestan2.db").string()), HasSubstr("another copy"))));
    EXPECT_EQ(contentsOf(folder.path()), bought);
    EXPECT_EQ(first.app().game().db.getStockAmmo("45acp"), 900);
}

TEST(DamagedStore, IsToldOfUntilThePlayerClosesItAndNoFileChanges) {
    const TemporaryFolder folder;
    playOnce(folder / "data");
    const fs::path store = folder / "data/kestan2.db";
    fs::resize_file(store, fs::file_size(store) / 3);
    const auto damaged = contentsOf(folder / "data");

    Copy copy(folder / "data");
    EXPECT_TRUE(copy.runsFor(1500ms)) << copy.said();
    EXPECT_EQ(copy.stop(SIGTERM), 1);
    EXPECT_THAT(copy.said(), HasSubstr(store.string()));
    EXPECT_EQ(contentsOf(folder / "data"), damaged);
}

TEST(DamagedStore, IsRefusedInEveryWayWithoutAChangeToAnyFile) {
    const std::map<std::string, std::function<void(const fs::path&)>> damages{
        {"truncated", [](const fs::path& store) { fs::resize_file(store, 20000); }},
        {"scribbled over",
         [](const fs::path& store) {
             std::fstream(store, std::ios::in | std::ios::out).seekp(std::streamoff{3} * 4096)
                 << "scribble scribble";
         }},
        {"another kind of file", [](const fs::path& store) { std::ofstream(store) << "A letter."; }},
        // Nor does it lose the permissions that its owner gave it.
        {"another kind of file that others may read",
         [](const fs::path& store) {
             std::ofstream(store) << "A letter.";
             fs::permissions(store, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
         }},
        {"a link to another program's file that others may read",
         [](const fs::path& store) {
             const fs::path letter = store.parent_path().parent_path() / "letter.txt";
             std::ofstream(letter) << "A letter.";
             fs::permissions(letter, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::others_read);
             fs::remove(store);
             fs::create_symlink(letter, store);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        playOnce(folder / "data");
        damage(folder / "data/kestan2.db");
        const auto damaged = contentsOf(folder.path());
        FakeAudio audio;
        EXPECT_THAT([&] { DesktopApp(on(folder / "data"), audio); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("kestan2.db")));
        EXPECT_EQ(contentsOf(folder.path()), damaged);
    }
}

TEST(LockedStore, IsWaitedForAMomentAndThenOpens) {
    const TemporaryFolder folder;
    playOnce(folder / "data");
    SQLite::Database other((folder / "data/kestan2.db").string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    std::thread letGo([&] {
        std::this_thread::sleep_for(2s);
        other.exec("COMMIT");
    });
    FakeAudio audio;
    EXPECT_NO_THROW(DesktopApp(on(folder / "data"), audio));
    letGo.join();
}

// What may stand where the game has kept a file of its own, and what the player is told of it. Each is made
// of the file that was there, and a link leads to that very file, outside the folder.
struct NotTheFile {
    std::string_view kind;
    std::string_view told;
    std::function<void(const fs::path& file, const fs::path& outside)> make;
};

const std::vector<NotTheFile> notTheFile{
    {"a pipe", "not an ordinary file",
     [](const fs::path& file, const fs::path&) {
         fs::remove(file);
         ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
     }},
    {"a folder", "a folder",
     [](const fs::path& file, const fs::path&) {
         fs::remove(file);
         fs::create_directory(file);
     }},
    {"a link", "a link",
     [](const fs::path& file, const fs::path& outside) {
         if (fs::exists(file)) fs::rename(file, outside);
         std::ofstream(outside, std::ios::app).flush();
         fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::others_read);
         fs::create_symlink(outside, file);
     }},
    // Such as one to a disk that is not there now.
    {"a link that leads nowhere", "a link",
     [](const fs::path& file, const fs::path& outside) {
         fs::remove(file);
         fs::create_symlink(outside / "nowhere", file);
     }},
};

// Starts the game on `dataDir`, which it is to refuse for `file` in both languages, and not in SQLite's
// words.
template <typename Error>
void expectRefused(const fs::path& dataDir, const fs::path& file, std::string_view told) {
    const Unsticking unsticking(file);
    FakeAudio audio;
    try {
        DesktopApp app(on(dataDir), audio);
        ADD_FAILURE() << "It started";
    } catch (const Error& error) {
        const StartProblem problem = problemOf(error);
        EXPECT_EQ(problem.file, file);
        EXPECT_THAT(problem.cause.en, HasSubstr(told));
        EXPECT_NE(problem.cause.ja, problem.cause.en);
        EXPECT_THAT(error.what(), Not(HasSubstr("unable to open")));
    }
}

TEST(IdentityFile, ThatIsNotWhatTheGameKeptStopsTheStartAtOnceAndIsLeftAsItIs) {
    std::vector<NotTheFile> cases = notTheFile;
    cases.push_back({"damaged", "damaged",
                     [](const fs::path& file, const fs::path&) { std::ofstream(file) << "someone\n"; }});
    cases.push_back(
        {"as long as an identifier, but no number", "damaged",
         [](const fs::path& file, const fs::path&) { std::ofstream(file) << std::string(32, 'z') << "\n"; }});
    cases.push_back(
        {"an identifier with more after it", "damaged",
         [](const fs::path& file, const fs::path&) { std::ofstream(file, std::ios::app) << "someone\n"; }});
    // The system's own user may read it all the same.
    if (geteuid() != 0) {
        cases.push_back({"unreadable", "cannot be read", [](const fs::path& file, const fs::path&) {
                             fs::permissions(file, fs::perms::none);
                         }});
    }
    for (const char* name : {"device_id", "name_key"}) {
        for (const NotTheFile& each : cases) {
            SCOPED_TRACE(fmt::format("{} is {}", name, each.kind));
            const TemporaryFolder folder;
            playOnce(folder / "data");
            const fs::path file = folder / "data" / name;
            each.make(file, folder / "outside");
            const auto before = contentsOf(folder.path());

            const auto start = SteadyClock::now();
            expectRefused<IdentityFileError>(folder / "data", file, each.told);
            EXPECT_LT(SteadyClock::now() - start, 2s);
            EXPECT_EQ(contentsOf(folder.path()), before);
            if (name == std::string_view("device_id")) {
                // A start with an identity of the player's own choosing does not look at it.
                Config chosen = on(folder / "data");
                chosen.deviceId = "ann";
                FakeAudio audio;
                EXPECT_NO_THROW(DesktopApp(chosen, audio));
                EXPECT_EQ(contentsOf(folder.path()).at("data/device_id"), before.at("data/device_id"));
            }
        }
    }
}

TEST(DataFolder, AFileThatIsAPipeIsToldOfInAWindowThatTheEndOfTheProcessCloses) {
    for (const char* name : {"name_key", "kestan2.db"}) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        playOnce(folder / "data");
        const fs::path file = folder / "data" / name;
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        const Unsticking unsticking(file);

        Copy copy(folder / "data");
        ASSERT_TRUE(eventually([&] { return copy.said().find(file.string()) != std::string::npos; }, 2s));
        EXPECT_TRUE(copy.runsFor(500ms)) << "It waits for the player to read why it does not start";
        EXPECT_EQ(copy.stop(SIGTERM), 1);
    }
}

TEST(IdentityFile, ThatCannotBeKeptOnAFirstStartStopsItBeforeAnythingIsWritten) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "data");
    FakeAudio audio;
    {
        // No file may grow, as on a disk that fails every write.
        rlimit limit{}, none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
        getrlimit(RLIMIT_FSIZE, &limit);
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
        EXPECT_THAT([&] { DesktopApp(on(folder / "data"), audio); },
                    ThrowsMessage<IdentityFileError>(HasSubstr((folder / "data/device_id").string())));
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, signal);
    }
    EXPECT_THAT(contentsOf(folder / "data"), IsEmpty()) << "Nor a store that the next start would play on";

    playOnce(folder / "data");
    SQLite::Database store((folder / "data/kestan2.db").string());
    EXPECT_EQ(store.execAndGet("SELECT udid FROM udid").getString() + "\n",
              bytesOf(folder / "data/device_id"));
}

TEST(IdentityFile, ThatCannotAllBeKeptTakesBackWhatTheStartHasKept) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "whose identifier was kept before" : "on a first start");
        const TemporaryFolder folder;
        fs::create_directory(folder / "data");
        if (played) {
            playOnce(folder / "data");
            fs::remove(folder / "data/name_key");
        }
        const auto before = contentsOf(folder / "data");
        FakeAudio audio;
        {
            // The identifier is kept, and then the disk gives out.
            const FailingRenames failing(folder / "data/name_key", ENOSPC);
            EXPECT_THAT([&] { DesktopApp(on(folder / "data"), audio); },
                        ThrowsMessage<IdentityFileError>(HasSubstr((folder / "data/name_key").string())));
        }
        EXPECT_EQ(contentsOf(folder / "data"), before);
    }
}

TEST(IdentityFile, IsReadNoFurtherThanAnIdentifierCanReach) {
    constexpr std::uintmax_t twoGibibytes = std::uintmax_t{2} << 30;
    for (const char* name : {"device_id", "name_key"}) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        playOnce(folder / "data");
        const fs::path file = folder / "data" / name;
        std::string hex;
        std::ifstream(file) >> hex;
        // With as many of the spaces that an editor may leave around it as it may hold.
        std::ofstream(file) << std::string(11, ' ') << hex << " \r\n\t\n";
        {
            FakeAudio audio;
            DesktopApp app(on(folder / "data"), audio);
            const Device& device = app.app().game().device;
            EXPECT_EQ(name == std::string_view("device_id") ? device.id : device.nameKey, hex);
        }

        // One byte longer than that, which a read that stops at the longest it keeps would not see.
        std::ofstream(file) << std::string(11, ' ') << hex << " \r\n\t\nx";
        expectRefused<IdentityFileError>(folder / "data", file, "damaged");

        // Followed by a hole, which takes no room on the disk.
        std::ofstream(file) << hex << "\n";
        fs::resize_file(file, twoGibibytes);
        const auto start = SteadyClock::now();
        expectRefused<IdentityFileError>(folder / "data", file, "damaged");
        EXPECT_LT(SteadyClock::now() - start, 2s);
        std::string kept;
        std::ifstream(file) >> kept;
        EXPECT_EQ(kept, hex);
        EXPECT_EQ(fs::file_size(file), twoGibibytes);
    }
}

TEST(DataFolder, InWhichNoFileMayGrowIsToldOfInAWindowAndLeftAsItWas) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "with a store" : "empty");
        const TemporaryFolder folder;
        fs::create_directory(folder / "data");
        if (played) playOnce(folder / "data");
        const auto before = contentsOf(folder / "data");

        Copy copy(folder / "data", {}, 0);
        EXPECT_TRUE(copy.runsFor(1500ms)) << "It waits for the player to read that the disk is full";
        EXPECT_EQ(copy.stop(SIGTERM), 1);
        EXPECT_EQ(contentsOf(folder / "data"), before) << "Nor a draft of the identity";
    }
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(DataFolder, LosesTheDraftsThatWritesCutShortLeftOnceNoOtherCopyCanWriteThere) {
    const TemporaryFolder folder;
    const fs::path data = folder / "data";
    playOnce(data);
    // Files of names like a draft's that the player, or another program, may keep there.
    for (const char* name :
         {"device_id.Ab12C", "device_id.Ab12Cd7", "device_id.Ab-2Cd", "notes.Ab12Cd", "kestan2.db.Ab12Cd",
          "thumbnail_nogun.jpg.Ab12Cd", "device_id.draft", "opponent_gun.jpg.Ab12Cd", "device_id.backup",
          "name_key.Before", "name_key.OLDKEY", "name_key.before.saved", "device_id.Ab12C.draft",
          "device_id.Ab12Cd.draft7"}) {
        std::ofstream(data / name) << "Kept.";
    }
    fs::create_directory(data / "name_key.Folder");
    std::ofstream(folder / "outside") << "Another program's file.";
    fs::create_symlink(folder / "outside", data / "device_id.LnK123");
    const auto kept = namesIn(data);
    // As a process that was ended in the middle of replacing each leaves it.
    for (const char* draft :
         {"device_id.Ab12Cd.draft", "name_key.zZ09aa.draft", "thumbnail_g17.jpg.q1W2e3.draft",
          "screencapture.png.backup.draft", "opponent_gun.jpg.draft",
          // As an earlier build left them.
          "device_id.Ab12Cd", "name_key.zZ09aa", "thumbnail_g17.jpg.bACKUP"}) {
        std::ofstream(data / draft) << "Half";
    }
    const auto drafted = namesIn(data);

    {
        const FailingLocks failing({.flock = ENOLCK, .openFile = ENOLCK, .links = EPERM, .newFiles = EPERM});
        FakeAudio audio;
        EXPECT_TRUE(DesktopApp(on(data), audio).warning());
    }
    EXPECT_EQ(namesIn(data), drafted) << "Another copy may be writing them";
    playOnce(data);
    EXPECT_EQ(namesIn(data), kept);
    EXPECT_EQ(bytesOf(folder / "outside"), "Another program's file.");
}

TEST(DataFolder, WhoseStoreCannotBeMadeOnAFirstStartKeepsNeitherTheIdentityNorItsLink) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "data");
    fs::create_symlink(folder / "nowhere/kestan2.db", folder / "data/kestan2.db");
    const auto before = contentsOf(folder.path());
    EXPECT_FALSE(DataFolder(folder / "data").warning()) << "The player is told only why it cannot start";
    FakeAudio audio;
    EXPECT_THROW(DesktopApp(on(folder / "data"), audio), StoreError);
    EXPECT_EQ(contentsOf(folder.path()), before);
}

TEST(StoreSideFile, ThatIsALinkOrAFolderIsNamedAndNothingChangesHereOrWhereItLeads) {
    std::vector<NotTheFile> cases = notTheFile;
    // SQLite would write its pages into the file that has another name outside.
    cases.push_back({"a hard link", "a link", [](const fs::path& file, const fs::path& outside) {
                         fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read | fs::perms::others_read);
                         fs::create_hard_link(outside, file);
                     }});
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        for (const NotTheFile& each : cases) {
            SCOPED_TRACE(fmt::format("kestan2.db{} is {}", suffix, each.kind));
            const TemporaryFolder folder;
            playOnce(folder / "data");
            const fs::path file = fs::path(folder / "data/kestan2.db") += suffix;
            std::ofstream(folder / "outside") << "Another program's file.";
            each.make(file, folder / "outside");
            const auto before = contentsOf(folder.path());

            expectRefused<StoreError>(folder / "data", file, each.told);
            EXPECT_EQ(contentsOf(folder.path()), before);
        }
    }
}

// Copies of the game may share a store that links lead to from their folders, but what they lead to is a
// store or nothing.
TEST(Store, ThatIsAPipeOrAFolderIsNamedAtOnceAndLeftAsItIs) {
    struct Shape {
        std::string_view kind, told;
        std::function<fs::path(const fs::path& store, const fs::path& outside)> make;
    };
    const auto pipe = [](const fs::path& at) {
        fs::remove(at);
        EXPECT_EQ(mkfifo(at.c_str(), 0600), 0);
        return at;
    };
    const Shape shapes[] = {
        {"a pipe", "not an ordinary file",
         [&](const fs::path& store, const fs::path&) { return pipe(store); }},
        {"a folder", "a folder",
         [](const fs::path& store, const fs::path&) {
             fs::remove(store);
             fs::create_directory(store);
             return store;
         }},
        {"a link to a pipe", "not an ordinary file",
         [&](const fs::path& store, const fs::path& outside) {
             fs::remove(store);
             fs::create_symlink(outside, store);
             return pipe(outside);
         }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.kind);
        const TemporaryFolder folder;
        playOnce(folder / "data");
        const fs::path named = shape.make(folder / "data/kestan2.db", folder / "outside");
        const auto before = contentsOf(folder.path());

        const auto start = SteadyClock::now();
        expectRefused<StoreError>(folder / "data", named, shape.told);
        EXPECT_LT(SteadyClock::now() - start, 2s);
        EXPECT_EQ(contentsOf(folder.path()), before);
    }
}

}  // namespace
}  // namespace kestan2
