#include "services/services.h"

#include "services/reward_api.h"

namespace kestan2::services {
namespace {

Routes allRoutes(const Options& options, const std::string& lobbyAddress) {
    Routes routes = gameApi(options.game);
    routes.merge(rewardApi());
    routes["/api/select_udp_server/"] = [lobbyAddress](const WebRequest&) { return lobbyAddress; };
    return routes;
}

}  // namespace

Services::Services(const Options& options)
    : match_(options.match), web_(allRoutes(options, match_.lobbyAddress()), options.port) {}

}  // namespace kestan2::services
