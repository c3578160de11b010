#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestan2::bake {

// Throws std::runtime_error if the file cannot be read.
std::string readFile(const std::filesystem::path& file);

// The files with this extension under a folder, at any depth, sorted. A missing folder has none.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder,
                                              std::string_view extension);

// Lets `write` fill a temporary file, which then takes the place of `file`: an interrupted or failed bake
// never leaves half a file for the game to read.
void writeWhole(const std::filesystem::path& file,
                const std::function<void(const std::filesystem::path& temporary)>& write);

// Writes these bytes, whole or not at all.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kestan2::bake
