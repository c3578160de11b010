#pragma once

#include <memory>

#include "engine/network.h"

namespace kestan2 {

// The machine's network. Its links may outlive it. Destroying it gives the requests that are still under way
// half a second to go out, and calls no listener.
std::unique_ptr<Network> openNetwork();

}  // namespace kestan2
