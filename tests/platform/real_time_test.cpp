#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

#include "platform/real_time.h"

namespace kestan2::platform {
namespace {

struct Scheduling {
    int policy;
    int priority;
};

Scheduling scheduling() {
    sched_param param{};
    sched_getparam(0, &param);
    // Without the flag that a thread may carry for those that it starts.
    return {sched_getscheduler(0) & ~SCHED_RESET_ON_FORK, param.sched_priority};
}

// Each case runs on a thread of its own, which ends with it, so that the test's thread stays as it was.
TEST(RealTime, RanksTheThreadAndHandsItOnOnlyWhenAsked) {
    for (const bool handedOn : {false, true}) {
        SCOPED_TRACE(handedOn ? "handed on" : "not handed on");
        std::thread([handedOn] {
            const Scheduling before = scheduling();
            if (!runInRealTime(speakerRank, handedOn)) {
                // Refused: nothing changes.
                EXPECT_EQ(scheduling().policy, before.policy);
                EXPECT_EQ(scheduling().priority, before.priority);
                return;
            }
            EXPECT_EQ(scheduling().policy, SCHED_FIFO);
            EXPECT_EQ(scheduling().priority, sched_get_priority_min(SCHED_FIFO) + speakerRank);
            Scheduling started{};
            std::thread([&started] { started = scheduling(); }).join();
            EXPECT_EQ(started.policy, handedOn ? SCHED_FIFO : SCHED_OTHER);
        }).join();
    }
}

}  // namespace
}  // namespace kestan2::platform
