#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace kestan2 {

// Swaps `file` the moment that this process opens it, after whatever look was taken at it before, as when
// another program swaps it in between: for a named pipe, or for nothing, as when the program that made it
// takes it away. The opens before that, `passing` of them, find it as it is. It stands in for the C library's
// `open` and `fopen` in the program that uses it.
class SwappedOnOpen {
public:
    enum class Becomes { pipe, nothing };

    SwappedOnOpen(const std::filesystem::path& file, Becomes becomes, int passing = 0);
    ~SwappedOnOpen();
    SwappedOnOpen(const SwappedOnOpen&) = delete;
    SwappedOnOpen& operator=(const SwappedOnOpen&) = delete;

    // Whether the file has been swapped.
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
