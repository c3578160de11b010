#pragma once

#include "ui/utils.h"

namespace kestan2 {

// Builds the screen of a page into `view`.
std::unique_ptr<Scene> createScene(Game& game, Page page, const Node& view, const SceneParams& params);

}  // namespace kestan2
