#pragma once

#include "bake/job.h"

namespace kestan2::bake {

// A job for every picture that `sources`/art describes (see art/README.md), and for the countries' flags.
// A source that cannot be read gives one job that fails and says why.
std::vector<Job> pictureJobs(const std::filesystem::path& sources, const std::filesystem::path& assets);

}  // namespace kestan2::bake
