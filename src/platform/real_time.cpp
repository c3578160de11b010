#include "platform/real_time.h"

#include <sched.h>

#include "platform/sdl.h"

namespace kestan2::platform {

// On Linux the zeros name the calling thread alone.

bool runInRealTime() {
    const sched_param lowest{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
    return lowest.sched_priority >= 0 &&
           sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &lowest) == 0;
}

bool runAhead() {
    const sched_param none{};
    sched_setscheduler(0, SCHED_OTHER | SCHED_RESET_ON_FORK, &none);
    return SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH) == 0;
}

}  // namespace kestan2::platform
