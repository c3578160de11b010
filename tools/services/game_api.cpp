#include "services/game_api.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace kestan2::services {
namespace {

using Json = nlohmann::json;

enum Error { none = 0, unknownCode = 1, badKey = 2, notInvitable = 3, alreadyInvited = 4 };

struct Player {
    // In the form that a restore sends.
    Json copy{{"point", 0}};
    // The rest outlasts a reset, so that nothing is paid twice.
    std::string inviteKey;
    bool invited = false;
    int unpaidFriends = 0;
    std::set<std::string> usedCodes;
};

using Players = std::map<std::string, Player>;

std::string outcome(Error error, Json more = Json::object()) {
    more["error"] = error;
    return more.dump();
}

// The list under `name`, without the entries whose `key` is `value`.
Json& without(Json& copy, const char* name, const char* key, const std::string& value) {
    Json& list = copy.emplace(name, Json::array()).first.value();
    std::erase_if(list.get_ref<Json::array_t&>(), [&](const Json& entry) { return entry.at(key) == value; });
    return list;
}

void setCustom(Json& copy, const WebRequest& request) {
    Json& parts = without(copy, "custom", "gun_id", request["gun_id"]);
    std::istringstream itemIds(request["item_id"]), categories(request["category"]);
    for (std::string itemId, category; getline(itemIds, itemId, ',') && getline(categories, category, ',');) {
        parts.push_back({{"gun_id", request["gun_id"]}, {"category", category}, {"item_id", itemId}});
    }
}

Json numbers(const WebRequest& request, std::initializer_list<const char*> keys) {
    Json object;
    for (const char* key : keys) object[key] = std::stoi(request[key]);
    return object;
}

void addMirror(Routes& routes, const std::shared_ptr<Players>& players) {
    const auto add = [&](const char* path, void (*note)(Json & copy, const WebRequest&)) {
        routes[path] = [players, note](const WebRequest& request) {
            note((*players)[request["uid"]].copy, request);
            return outcome(none);
        };
    };
    add("/api/buy/history/add/", [](Json& copy, const WebRequest& told) {
        copy["buy"].push_back(
            {{"gun_id", told["gun_id"]}, {"item_id", told["item_id"]}, {"buy_date", told["date"]}});
    });
    add("/api/point/set/",
        [](Json& copy, const WebRequest& told) { copy["point"] = std::stoi(told["point"]); });
    add("/api/point/pp/set/",
        [](Json& copy, const WebRequest& told) { copy["play_point"] = std::stoi(told["point"]); });
    add("/api/ammo/history/add/", [](Json& copy, const WebRequest& told) {
        const Json stock{{"item_id", told["item_id"]}, {"stock_ammo", std::stoi(told["stock_ammo"])}};
        without(copy, "ammo", "item_id", told["item_id"]).push_back(stock);
    });
    add("/api/custom/", setCustom);
    add("/api/dailybonus/set/", [](Json& copy, const WebRequest& told) {
        copy["daily_bonus"].push_back(numbers(told, {"y", "m", "d"}));
    });
    add("/api/unlockgun/set/", [](Json& copy, const WebRequest& told) {
        without(copy, "unlock_gun", "gun_id", told["gun_id"]).push_back({{"gun_id", told["gun_id"]}});
    });
    add("/api/issue/set/", [](Json& copy, const WebRequest& told) {
        copy["issue"] = numbers(told, {"win", "lose", "dis", "draw"});
    });
    add("/api/repair/reset/", [](Json& copy, const WebRequest&) { copy = Player().copy; });

    routes["/api/repair/"] = [players](const WebRequest& request) {
        return (*players)[request["uid"]].copy.dump();
    };
}

Error acceptInvitation(Players& players, Player& guest, const std::string& key) {
    const auto host =
        std::ranges::find(players, key, [](const auto& entry) { return entry.second.inviteKey; });
    if (key.empty() || host == players.end()) return badKey;
    if (&host->second == &guest) return notInvitable;
    if (std::exchange(guest.invited, true)) return alreadyInvited;
    ++host->second.unpaidFriends;
    return none;
}

void addInvitations(Routes& routes, const std::shared_ptr<Players>& players) {
    routes["/api/invite/"] = [players, nextKey = 48151623](const WebRequest& request) mutable {
        std::string& key = (*players)[request["uid"]].inviteKey;
        if (key.empty()) key = std::to_string(nextKey++);
        return outcome(none, {{"invite_key", key}});
    };
    routes["/api/invite/add/"] = [players](const WebRequest& request) {
        return outcome(acceptInvitation(*players, (*players)[request["uid"]], request["invite_id"]));
    };
    routes["/api/invite/point/"] = [players](const WebRequest& request) {
        return outcome(none, {{"invite_user", std::exchange((*players)[request["uid"]].unpaidFriends, 0)}});
    };
}

}  // namespace

Routes gameApi(GameApiOptions options) {
    const auto players = std::make_shared<Players>();
    Routes routes;
    addMirror(routes, players);
    addInvitations(routes, players);
    routes["/api/version/"] = [version = options.version](const WebRequest&) {
        return std::to_string(version);
    };
    routes["/api/promotion/"] = [players,
                                 codes = std::move(options.promotionCodes)](const WebRequest& request) {
        const std::string code = request["p_code"];
        const bool accepted =
            codes.contains(code) && (*players)[request["uid"]].usedCodes.insert(code).second;
        return outcome(accepted ? none : unknownCode);
    };
    // The microblog post is taken and dropped.
    routes["/api/"] = [](const WebRequest&) { return outcome(none); };
    return routes;
}

}  // namespace kestan2::services
