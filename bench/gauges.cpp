#include "bench/gauges.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace kestan2::bench {
namespace {

double read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double wallTime() {
    return read(CLOCK_MONOTONIC);
}

double processCpuTime() {
    return read(CLOCK_PROCESS_CPUTIME_ID);
}

double residentMegabytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

HeapFigures heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6, static_cast<double>(heap.fordblks) / 1e6};
}

double FaultGauge::minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

double percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) throw std::runtime_error("nothing happened that could be measured");
    std::ranges::sort(samples);
    const double rank = std::ceil(percent * static_cast<double>(samples.size()) / 100);
    return samples.at(static_cast<std::size_t>(rank) - 1);
}

void report(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

}  // namespace kestan2::bench
