#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>

#include "bake/sound/samples.h"

namespace kestan2::bake::sound {

// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

// Plays the book's "score" once round. Whatever rings on past the last bar sounds in the first, so the result
// loops without a seam. Throws std::exception when the book is at fault.
Stereo renderScore(const nlohmann::json& book);

}  // namespace kestan2::bake::sound
