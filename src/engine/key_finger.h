#pragma once

#include "engine/node.h"

namespace kestan2 {

// Makes a key one more finger, for as long as `control` lives. The key's press touches the middle of the
// control and drags it by `stroke`; its release lets go. The touches take the stage's usual way, so whatever
// covers the control blocks the key, and whatever cancels the touches releases it.
void useKeyAsFinger(Stage& stage, Key key, const Node& control, Vec2 stroke = {});

}  // namespace kestan2
