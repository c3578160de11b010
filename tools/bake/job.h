#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kestan2::bake {

// One piece of baking. Jobs run side by side, so `run` shares nothing that changes.
struct Job {
    // Unique; shown as progress, and the key under which the baker remembers the job.
    std::string name;
    // Everything that the result depends on: source texts, parameters, a revision of the recipe. The job is
    // skipped while this is unchanged and its outputs exist.
    std::string inputs;
    // The files that `run` writes. Their folders exist by then.
    std::vector<std::filesystem::path> outputs;
    // Throws std::runtime_error, naming the source at fault.
    std::function<void()> run;
    // The names of jobs whose outputs `run` reads. They stand earlier in the list and are baked first.
    std::vector<std::string> needs;
};

}  // namespace kestan2::bake
