#pragma once

#include <filesystem>
#include <optional>

#include "engine/geometry.h"

namespace kestan2 {

// What a PNG or JPEG file tells of itself, in pixels.
struct ImageHeader {
    int width = 0;
    int height = 0;
    // Pixels to a content unit.
    int density = 1;
    Vec2 offset;
};

// Nothing for a file that is missing, of another kind, cut short or absurdly large.
std::optional<ImageHeader> readImageHeader(const std::filesystem::path& file);

}  // namespace kestan2
