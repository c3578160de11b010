#pragma once

#include <set>
#include <string>

#include "services/web_server.h"

namespace kestan2::services {

struct GameApiOptions {
    // The newest release.
    int version = 150;
    // Each is accepted once from each device.
    std::set<std::string> promotionCodes{"20130405"};
};

// The game web API. The routes share a memory of what each device has told them.
Routes gameApi(GameApiOptions options);

}  // namespace kestan2::services
