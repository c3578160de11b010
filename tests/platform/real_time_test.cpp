#include "platform/real_time.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "platform/sdl.h"
#include "platform/speaker.h"
#include "platform/window.h"

namespace kestan2::platform {
namespace {

using namespace std::chrono_literals;

struct Scheduling {
    int policy;
    int nice;
    // The threads that it starts are ordinary ones at the usual priority, whatever it runs as itself. This is
    // seen even where the system refuses all that would make it matter.
    bool handsOnNothing;
};

Scheduling scheduling() {
    const int policy = sched_getscheduler(0);
    return {policy & ~SCHED_RESET_ON_FORK, getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())),
            (policy & SCHED_RESET_ON_FORK) != 0};
}

// What a thread that the calling one starts now runs as.
Scheduling startedThread() {
    Scheduling started{};
    std::thread([&started] { started = scheduling(); }).join();
    return started;
}

// On a thread of its own, which ends with it, so that the test's thread stays as it was. SDL keeps the words
// of its last failure for each thread, and frees them itself only for the threads that it started.
void onThreadOfItsOwn(const std::function<void()>& body) {
    std::thread([&body] {
        body();
        SDL_TLSCleanup();
    }).join();
}

bool systemAllows(bool (*ask)()) {
    bool allowed = false;
    onThreadOfItsOwn([&allowed, ask] { allowed = ask(); });
    return allowed;
}

// In real time, as where the game was itself started so, where the system allows it; elsewhere as work that
// can wait, which an ordinary user may ask for. Either way as no ordinary thread runs.
void runAsNoOrdinaryThread() {
    const sched_param lowest{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
    const sched_param none{};
    if (sched_setscheduler(0, SCHED_FIFO, &lowest) != 0) sched_setscheduler(0, SCHED_BATCH, &none);
    ASSERT_NE(scheduling().policy, SCHED_OTHER);
}

TEST(RealTime, TheFramesRunAheadOfOrdinaryWorkButNeitherTheyNorTheThreadsThatTheyStartInRealTime) {
    onThreadOfItsOwn([] {
        runAsNoOrdinaryThread();
        const bool ahead = runAhead();
        EXPECT_EQ(scheduling().policy, SCHED_OTHER);
        EXPECT_TRUE(scheduling().handsOnNothing);
        if (ahead) {
            EXPECT_LT(scheduling().nice, 0);
        }
        const Scheduling started = startedThread();
        EXPECT_EQ(started.policy, SCHED_OTHER);
        EXPECT_GE(started.nice, 0);
    });
}

// An environment variable, set to the value for as long as this lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_ =
        std::getenv(name_) ? std::optional(std::getenv(name_)) : std::nullopt;
};

// Every other test's window is offscreen, where the frames ask for nothing. A window for the screen asks, on
// the thread that opens it, which runs its frames; the driver that needs no display stands in for one.
TEST(RealTime, AWindowForTheScreenRunsItsFramesAheadOfOrdinaryWorkButNotInRealTime) {
    const bool allowed = systemAllows(runAhead);
    const Variable driver("SDL_VIDEODRIVER", "offscreen");
    onThreadOfItsOwn([allowed] {
        runAsNoOrdinaryThread();
        const Window window({.fitsScreen = false});
        const Scheduling frames = scheduling();
        EXPECT_EQ(frames.policy, SCHED_OTHER);
        EXPECT_TRUE(frames.handsOnNothing);
        if (allowed) {
            EXPECT_LT(frames.nice, 0);
        }
    });
}

TEST(RealTime, TheSoundOutputRunsInRealTimeAndHandsItOnToNoThread) {
    const bool allowed = systemAllows(runInRealTime);
    // The driver that needs no device asks for samples all the same.
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    std::promise<std::pair<Scheduling, Scheduling>> seen;
    std::once_flag once;
    const Speaker speaker(48000, [&](std::span<float>) {
        std::call_once(once, [&] { seen.set_value({scheduling(), startedThread()}); });
    });
    auto asked = seen.get_future();
    ASSERT_EQ(asked.wait_for(5s), std::future_status::ready);
    const auto [own, started] = asked.get();
    EXPECT_EQ(own.policy == SCHED_FIFO, allowed);
    EXPECT_TRUE(own.handsOnNothing);
    EXPECT_EQ(started.policy, SCHED_OTHER);
    EXPECT_GE(started.nice, 0);
}

}  // namespace
}  // namespace kestan2::platform
