#include "platform/real_time.h"

#include <sched.h>

#include "platform/sdl.h"

namespace kestan2::platform {
namespace {

// On Linux the zeros name the calling thread alone.

// Every change asks that the threads that the calling one starts later be ordinary ones at the usual
// priority, whatever it runs as itself.
bool runAs(int policy, const sched_param& parameters) {
    return sched_setscheduler(0, policy | SCHED_RESET_ON_FORK, &parameters) == 0;
}

}  // namespace

bool runInRealTime() {
    const sched_param lowest{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
    if (lowest.sched_priority >= 0 && runAs(SCHED_FIFO, lowest)) return true;
    // Where real time is refused, a high ordinary priority may still have been given; the thread keeps it to
    // itself.
    const int policy = sched_getscheduler(0);
    sched_param parameters{};
    if (policy >= 0 && sched_getparam(0, &parameters) == 0) runAs(policy & ~SCHED_RESET_ON_FORK, parameters);
    return false;
}

bool runAhead() {
    runAs(SCHED_OTHER, {});
    return SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH) == 0;
}

}  // namespace kestan2::platform
