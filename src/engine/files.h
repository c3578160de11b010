#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestan2 {

// Nothing when the file cannot be read to its end.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Makes the missing directories and replaces the file, which is never seen half written. It does not wait for
// the disk, so it suits what can be fetched again.
bool writeWholeFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace kestan2
