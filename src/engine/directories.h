#pragma once

#include <filesystem>

namespace kestan2 {

struct Directories {
    // The baked pictures and sounds. Never written to.
    std::filesystem::path resources;
    // The player's own files.
    std::filesystem::path documents;
    // Private to this app.
    std::filesystem::path temporary;
};

}  // namespace kestan2
