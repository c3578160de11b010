#pragma once

#include "bake/job.h"

namespace kestan2::bake {

// The jobs of one drawing in art/guns: its layers, then its thumbnail and shop pictures, which are put
// together from the baked layers. Throws std::runtime_error.
std::vector<Job> gunJobs(const std::filesystem::path& file, const std::filesystem::path& art,
                         const std::filesystem::path& assets);

}  // namespace kestan2::bake
