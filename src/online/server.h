#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/network.h"
#include "online/restore.h"
#include "store/db.h"

namespace kestan2 {

// The newest release of the game. It is 0 when the server's answer is no number.
struct Version {
    double number = 0;
    std::string text;
};

// Without a key, the server has either refused or not been reached.
struct InviteAnswer {
    std::string key;
    bool refused = false;
};

// What the server says of a friend's invite code. It may send other numbers too.
enum class InviteError { none = 0, serverBusy = 1, badKey = 2, notInvitable = 3, alreadyInvited = 4 };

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

    // These read their answer, and one that makes no sense counts as a network error. What they write to the
    // store they write before the listener hears of it. `onDone` is always called; the other listeners hear
    // nothing of a network error.
    void getVersion(std::function<void(const Version&)> onAnswer);
    // Fills the store from the server's copy.
    void getRepair(std::function<void(RestoreOutcome)> onDone);
    // Fetches and stores the player's own invite ID.
    void invite(std::function<void(const InviteAnswer&)> onDone);
    void invited(std::string_view code, std::function<void(std::optional<InviteError>)> onDone);
    // Asks how many friends have entered the player's invite ID since the last time.
    void invitePoint(std::function<void(int friends)> onOwed);
    // An accepted code adds `points` to the KP balance.
    void sendPromotionCode(std::string_view code, int points, std::function<void(bool accepted)> onAnswer);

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
