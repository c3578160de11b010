#pragma once

#include <vector>

// What the benchmark reads off the machine. Times are milliseconds.
namespace kestan2::bench {

// The same in every process.
double wallTime();
// Over all threads, those of the GL driver included.
double processCpuTime();
double residentMegabytes();

struct HeapFigures {
    // Held by the program and the libraries, blocks of their own included.
    double inUse = 0;
    // Freed but kept by the C library for what is asked for next.
    double spare = 0;
};
HeapFigures heapMegabytes();

// Reads the share of one core that the process has used since it was made, in per cent.
class CpuGauge {
public:
    double percent() const { return 100 * (processCpuTime() - cpu_) / (wallTime() - wall_); }

private:
    double cpu_ = processCpuTime();
    double wall_ = wallTime();
};

// Counts the page faults that the process has taken since it was made, those that found the page in memory
// included: each is a page that the C library or the driver took anew from the system.
class FaultGauge {
public:
    double perSecond() const { return 1000 * (minorFaults() - faults_) / (wallTime() - wall_); }

private:
    static double minorFaults();

    double faults_ = minorFaults();
    double wall_ = wallTime();
};

// The least sample that `percent` of them do not exceed. Throws when there is none.
double percentile(std::vector<double> samples, double percent);

// Hands a figure to the process that started this one.
void report(const char* name, double value);

}  // namespace kestan2::bench
