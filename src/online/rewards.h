#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/network.h"
#include "engine/signal.h"
#include "online/addresses.h"

namespace kestan2 {

// Another product of the maker's, which the game promotes.
struct RewardApp {
    std::string ID;
    std::string NAME;
    std::string NAME_US;
    // The banners, in "shared/images/".
    std::string ICON_JP;
    std::string ICON_EN;
    std::string DESC;
    std::string DESC_US;
    // Its store link.
    std::string GOOGLE;
    int POINT = 2000;
    std::string POINT_TEXT = "2000";
};

struct RewardStatus {
    std::string dlName;
    // The product is installed on this device.
    bool approved = false;
    // Its reward has been granted.
    bool gain = false;
};

struct RewardEvent {
    enum class Type { add, approve, chkapprove, gain };
    enum class Code { success = 1, failure = 2 };

    Type type = Type::add;
    Code code = Code::failure;
    // Of a "chkapprove": the statuses in the order of the reward list, and no more than it has rows.
    std::vector<RewardStatus> dls;

    bool hasStatuses() const { return type == Type::chkapprove && code == Code::success; }
    std::string typeName() const;
};

// The client of the reward API, which knows which promoted products this device has installed and been
// rewarded for. Every answer comes as a `rewardEvent`.
class Rewards {
public:
    Rewards(Network& network, const Addresses& addresses, std::string deviceId);

    const std::vector<RewardApp>& getRewardList() const { return apps_; }
    // Whether `productId` is, letter for letter, the id of a product in the list.
    bool promotes(std::string_view productId) const;

    // The player has been sent to a product's store page.
    void add(const std::string& productId);
    // This game is installed.
    void approve();
    void chkApprove();
    // The product's reward has been granted. For the rest of the run its status says so, even in an answer
    // that was already on its way.
    void gain(const std::string& productId);

    Signal<RewardEvent> rewardEvent;

private:
    void get(RewardEvent::Type type, const std::string& query);
    void send(RewardEvent::Type type, const HttpRequest& request);
    RewardEvent read(RewardEvent::Type type, const HttpResponse& response) const;

    Network& network_;
    std::string rewardApiBase_;
    std::string deviceId_;
    std::vector<RewardApp> apps_;
    std::set<std::string> gained_;
};

}  // namespace kestan2
