#include "platform/real_time.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "platform/speaker.h"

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

bool systemAllowsRealTime() {
    bool allowed = false;
    std::thread([&allowed] { allowed = runInRealTime(); }).join();
    return allowed;
}

// On a thread of its own, which ends with it, so that the test's thread stays as it was.
TEST(RealTime, TheFramesRunAheadOfOrdinaryWorkButNeitherTheyNorTheThreadsThatTheyStartInRealTime) {
    std::thread([] {
        // As where the game was itself started in real time, where the system allows it.
        const sched_param lowest{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
        sched_setscheduler(0, SCHED_FIFO, &lowest);

        const bool ahead = runAhead();
        EXPECT_EQ(scheduling().policy, SCHED_OTHER);
        EXPECT_TRUE(scheduling().handsOnNothing);
        if (ahead) {
            EXPECT_LT(scheduling().nice, 0);
        }
        const Scheduling started = startedThread();
        EXPECT_EQ(started.policy, SCHED_OTHER);
        EXPECT_GE(started.nice, 0);
    }).join();
}

// The driver that needs no device asks for samples all the same.
class DummySoundDriver {
public:
    DummySoundDriver() { setenv(name, "dummy", 1); }
    DummySoundDriver(const DummySoundDriver&) = delete;
    DummySoundDriver& operator=(const DummySoundDriver&) = delete;
    ~DummySoundDriver() { before_ ? setenv(name, before_->c_str(), 1) : unsetenv(name); }

private:
    static constexpr const char* name = "SDL_AUDIODRIVER";
    std::optional<std::string> before_ = std::getenv(name) ? std::optional(std::getenv(name)) : std::nullopt;
};

TEST(RealTime, TheSoundOutputRunsInRealTimeAndHandsItOnToNoThread) {
    const bool allowed = systemAllowsRealTime();
    const DummySoundDriver driver;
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
