#pragma once

#include <filesystem>
#include <string>

namespace kestan2::bench {

// Plays one trial with the saves in `dataDir`, and reports its figures: "launch", "rest", "rifle", "bullpup",
// "pump", "rotary", "range", "rangeRest", "scenes" or "turns" (the first part of "scenes" alone). Each needs
// a process of its own.
void runTrial(const std::string& name, const std::filesystem::path& dataDir);

}  // namespace kestan2::bench
