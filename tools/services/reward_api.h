#pragma once

#include "services/web_server.h"

namespace kestan2::services {

// The reward API. A product counts as installed on a device once its "approve" has come from there, as the
// product itself would send it.
Routes rewardApi();

}  // namespace kestan2::services
