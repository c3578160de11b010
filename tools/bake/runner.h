#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "bake/job.h"

namespace kestan2::bake {

struct RunOptions {
    // The baked folder. What has been done is remembered inside it, so it can be moved or copied.
    std::filesystem::path assets;
    // Only the jobs whose names contain this are looked at.
    std::string only;
    unsigned threads = 1;
};

struct RunReport {
    int baked = 0;
    // One line for each job that failed. The others are baked all the same.
    std::vector<std::string> errors;
};

// Runs, side by side, the jobs whose inputs have changed or whose outputs are missing. Throws
// std::runtime_error if two jobs have the same name or write the same file.
RunReport runJobs(const std::vector<Job>& jobs, const RunOptions& options, std::ostream& progress);

}  // namespace kestan2::bake
