// Starts of the game on a data directory that it cannot have: one that another copy plays on, or whose store
// cannot be opened. Some run the game itself, with no screen, as a player would start it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "app/desktop_app.h"
#include "support/fakes.h"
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

// Every file and folder below `folder`, with the size and a checksum of each file.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string bytes = entry.is_directory() ? "" : bytesOf(entry.path());
        contents[fs::relative(entry.path(), folder)] =
            entry.is_directory()
                ? "folder"
                : fmt::format("{} bytes, {:016x}", bytes.size(), std::hash<std::string>{}(bytes));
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

// The game in a process of its own, with a window that nobody sees, as a player would start it.
class Copy {
public:
    explicit Copy(const fs::path& dataDir) {
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"};
        for (char** each = environ; *each; ++each) {
            const std::string variable = *each;
            if (!variable.starts_with("SDL_VIDEODRIVER=") && !variable.starts_with("ASAN_OPTIONS=")) {
                environment.push_back(variable);
            }
        }
        std::vector<char*> variables;
        for (std::string& variable : environment) variables.push_back(variable.data());
        variables.push_back(nullptr);
        std::string program = KESTAN2_GAME, option = "--data-dir", folder = dataDir;
        char* arguments[] = {program.data(), option.data(), folder.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, console_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, variables.data()), 0);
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
        kill(pid_, signal);
        if (!status_) {
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = status;
        }
        pid_ = 0;
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -WTERMSIG(*status_);
    }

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

TEST(SecondCopy, IsRefusedOnAFolderWhoseStoreIsALinkToTheFirstOnes) {
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "hard link" : "symbolic link");
        const TemporaryFolder folder;
        FakeAudio audio;
        // The first copy makes its store as it starts, or finds one.
        if (hardLink) playOnce(folder / "a");
        DesktopApp first(on(folder / "a"), audio);
        Db& db = first.app().game().db;
        db.addAmmo("45acp", 600);
        fs::create_directory(folder / "b");
        hardLink ? fs::create_hard_link(folder / "a/kestan2.db", folder / "b/kestan2.db")
                 : fs::create_symlink(folder / "a/kestan2.db", folder / "b/kestan2.db");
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
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        playOnce(folder / "data");
        damage(folder / "data/kestan2.db");
        const auto damaged = contentsOf(folder / "data");
        FakeAudio audio;
        EXPECT_THAT([&] { DesktopApp(on(folder / "data"), audio); },
                    ThrowsMessage<std::runtime_error>(HasSubstr((folder / "data/kestan2.db").string())));
        EXPECT_EQ(contentsOf(folder / "data"), damaged);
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

}  // namespace
}  // namespace kestan2
