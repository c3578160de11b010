#include "platform/real_time.h"

#include <sched.h>

#include <algorithm>

namespace kestan2::platform {

bool runInRealTime(int rank, bool handedOn) {
    const int lowest = sched_get_priority_min(SCHED_FIFO);
    const sched_param priority{.sched_priority = std::min(lowest + rank, sched_get_priority_max(SCHED_FIFO))};
    // On Linux the zero names the calling thread alone.
    return lowest >= 0 &&
           sched_setscheduler(0, SCHED_FIFO | (handedOn ? 0 : SCHED_RESET_ON_FORK), &priority) == 0;
}

}  // namespace kestan2::platform
