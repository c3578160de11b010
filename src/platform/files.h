#pragma once

#include <filesystem>
#include <string_view>

namespace kestan2::platform {

// Replaces the file whole or not at all, by one that only the user can read. On failure errno tells why.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace kestan2::platform
