#include "services/services.h"

#include "services/reward_api.h"

namespace kestan2::services {
namespace {

Routes allRoutes(const Options& options) {
    Routes routes = gameApi(options.game);
    routes.merge(rewardApi());
    return routes;
}

}  // namespace

Services::Services(const Options& options) : web_(allRoutes(options), options.port) {}

}  // namespace kestan2::services
