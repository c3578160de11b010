#pragma once

#include <filesystem>

#include "bake/picture/image.h"

namespace kestan2::bake {

// Writes a PNG or a JPEG, as the file's name says, with `density` pixels to a content unit. A PNG also
// records its place, unless that is the origin. A JPEG is black where the image is transparent.
void saveImage(const Image& image, int density, const std::filesystem::path& file);

// Reads a PNG and the place that it records.
Image loadPng(const std::filesystem::path& file);

}  // namespace kestan2::bake
