#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace kestan2 {

// Makes `file` a named pipe the moment that this process opens it, after whatever look was taken at it
// before, as when another program swaps it in between. The opens before that, `passing` of them, find it as
// it is. It stands in for the C library's `open` and `fopen` in the program that uses it, as does GoneOnOpen.
class PipeOnOpen {
public:
    explicit PipeOnOpen(const std::filesystem::path& file, int passing = 0);
    ~PipeOnOpen();
    PipeOnOpen(const PipeOnOpen&) = delete;
    PipeOnOpen& operator=(const PipeOnOpen&) = delete;

    // Whether the file has been opened as a pipe.
    bool happened() const;
};

// Takes `file` away the moment that this process opens it, after whatever look was taken at it before, as
// when the program that made it takes it away in between.
class GoneOnOpen {
public:
    explicit GoneOnOpen(const std::filesystem::path& file);
    ~GoneOnOpen();
    GoneOnOpen(const GoneOnOpen&) = delete;
    GoneOnOpen& operator=(const GoneOnOpen&) = delete;

    // Whether the file has been taken away.
    bool happened() const;
};

// Lets a process that is stuck opening the pipe, or any other in its folder, to read it or to write to it, go
// on after a while, so that it fails the test and does not hang it.
class Unsticking {
public:
    explicit Unsticking(const std::filesystem::path& pipe);
    ~Unsticking();
    Unsticking(const Unsticking&) = delete;
    Unsticking& operator=(const Unsticking&) = delete;

private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

}  // namespace kestan2
