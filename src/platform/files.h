#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace kestan2::platform {

// Replaces the file whole or not at all, by one that only the user can read. On failure errno tells why.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

// Whether `name` is that of a draft that replaceFile makes of `file`: the file's name, a dot, six letters or
// digits, and ".draft"; or one that an earlier build made, without that ending, whose six are no word.
bool isDraftOf(std::string_view name, std::string_view file);

// Takes away the plain files in `folder` that `isDraft` picks by their names, as drafts that a process ended
// in the middle of a write has left. Links, folders and whatever else is there stay. Only a process that no
// other can be writing beside is to call it.
void removeDrafts(const std::filesystem::path& folder,
                  const std::function<bool(std::string_view name)>& isDraft);

}  // namespace kestan2::platform
