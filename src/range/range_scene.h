#pragma once

#include <memory>

#include "ui/utils.h"

namespace kestan2 {

// The shooting range, for the gun `params.gun_id`.
std::unique_ptr<Scene> createRange(Game& game, const Node& view, const SceneParams& params);

}  // namespace kestan2
