#pragma once

#include <filesystem>
#include <span>

#include "bake/sound/samples.h"

namespace kestan2::bake::sound {

// Writes channels of one length in the format that the extension names: ".ogg", ".caf" or ".mp3". Throws
// std::runtime_error when it cannot.
void writeSoundFile(const std::filesystem::path& file, std::span<const Samples> channels);

}  // namespace kestan2::bake::sound
