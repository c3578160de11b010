#pragma once

#include <filesystem>
#include <vector>

#include "bake/job.h"

namespace kestan2::bake {

// The jobs that bake the recipes in `sources`/sounds: one for the shared sounds, one for each music track and
// one for each gun. Throws std::runtime_error, naming the file, when a recipe cannot be read.
std::vector<Job> soundJobs(const std::filesystem::path& sources, const std::filesystem::path& assets);

}  // namespace kestan2::bake
