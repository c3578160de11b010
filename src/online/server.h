#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/network.h"
#include "store/db.h"

namespace kestan2 {

// The client of the game web API, which keeps a copy of the player's state. The store is always written
// first; the copy follows without waiting, and a request that fails is dropped.
class Server {
public:
    Server(Network& network, Db& db, std::string gameApiBase, std::string deviceId);

    void buyHistoryAddRequest(std::string_view gunId, std::string_view itemId, std::string_view date);
    void setPointRequest(int point);
    void setPlayPointRequest(int point);
    void setAmmoRequest(std::string_view itemId, int stockAmmo);
    // Sends the parts that the store has fitted to the gun.
    void setCustomRequest(const std::string& gunId);
    void resetData();
    void setDailyBonusRequest(const DateRecord& day);
    void setUnlockGunRequest(std::string_view gunId);
    void setIssueRequest(const IssueRow& record);

private:
    // The values go out as they are given.
    using Query = std::initializer_list<std::pair<std::string_view, std::string>>;

    void get(std::string_view path, Query query, HttpListener listener = {});

    Network& network_;
    Db& db_;
    std::string gameApiBase_;
    std::string deviceId_;
};

}  // namespace kestan2
