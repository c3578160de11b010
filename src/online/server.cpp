#include "online/server.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/text.h"
#include "online/wire.h"

namespace kestan2 {

using wire::plain;

Server::Server(Network& network, Db& db, std::string gameApiBase, std::string deviceId)
    : network_(network), db_(db), gameApiBase_(std::move(gameApiBase)), deviceId_(std::move(deviceId)) {}

void Server::buyHistoryAddRequest(std::string_view gunId, std::string_view itemId, std::string_view date) {
    get("/api/buy/history/add/",
        {{"gun_id", plain(gunId)}, {"item_id", plain(itemId)}, {"date", url_encode(date)}});
}

void Server::setPointRequest(int point) {
    get("/api/point/set/", {{"point", std::to_string(point)}});
}

void Server::setPlayPointRequest(int point) {
    get("/api/point/pp/set/", {{"point", std::to_string(point)}});
}

void Server::setAmmoRequest(std::string_view itemId, int stockAmmo) {
    get("/api/ammo/history/add/", {{"item_id", plain(itemId)}, {"stock_ammo", std::to_string(stockAmmo)}});
}

void Server::setCustomRequest(const std::string& gunId) {
    std::vector<std::string> itemIds, categories;
    for (const CustomRow& row : db_.selectCustom(gunId)) {
        itemIds.push_back(plain(row.item_id));
        categories.push_back(plain(row.category));
    }
    get("/api/custom/", {{"gun_id", plain(gunId)},
                         {"item_id", fmt::to_string(fmt::join(itemIds, ","))},
                         {"category", fmt::to_string(fmt::join(categories, ","))}});
}

void Server::resetData() {
    get("/api/repair/reset/", {});
}

void Server::setDailyBonusRequest(const DateRecord& day) {
    get("/api/dailybonus/set/",
        {{"y", std::to_string(day.Y)}, {"m", std::to_string(day.M)}, {"d", std::to_string(day.D)}});
}

void Server::setUnlockGunRequest(std::string_view gunId) {
    get("/api/unlockgun/set/", {{"gun_id", url_encode(gunId)}});
}

void Server::setIssueRequest(const IssueRow& record) {
    get("/api/issue/set/", {{"win", std::to_string(record.win)},
                            {"lose", std::to_string(record.lose)},
                            {"dis", std::to_string(record.dis)},
                            {"draw", std::to_string(record.draw)}});
}

void Server::get(std::string_view path, Query query, HttpListener listener) {
    HttpRequest request{
        .url = fmt::format("{}{}?uid={}", gameApiBase_, path, plain(deviceId_)),
        .headers = {{"Content-Type", "application/json; charset=utf-8"}, {"ACCEPT-LANGUAGE", "ja"}}};
    for (const auto& [key, value] : query) request.url += fmt::format("&{}={}", key, value);

    network_.request(request, [listener = std::move(listener)](const HttpResponse& response) {
        if (!response.succeeded()) logLine("Network error!");
        if (listener) listener(response);
    });
}

}  // namespace kestan2
