#pragma once

#include <filesystem>

namespace kestan2 {

// Makes every renaming of a file onto `file` fail with `error`, as on a disk that gives out just then, for as
// long as it lives. It stands in for the C library's `rename` in the program that uses it.
class FailingRenames {
public:
    FailingRenames(const std::filesystem::path& file, int error);
    ~FailingRenames();
    FailingRenames(const FailingRenames&) = delete;
    FailingRenames& operator=(const FailingRenames&) = delete;
};

}  // namespace kestan2
