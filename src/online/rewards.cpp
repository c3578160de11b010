#include "online/rewards.h"

#include <fmt/core.h>

#include <algorithm>

#include "online/wire.h"

namespace kestan2 {
namespace {

using Type = RewardEvent::Type;

constexpr const char* appId = "kestan2";

RewardApp product(const std::string& id, const char* nameJP, const char* nameUS, const std::string& package) {
    return {.ID = id,
            .NAME = nameJP,
            .NAME_US = nameUS,
            .ICON_JP = "reward_" + id + "_jp.jpg",
            .ICON_EN = "reward_" + id + "_en.jpg",
            .DESC = "インストールして 2000 PP をゲット",
            .GOOGLE = marketLink(package)};
}

bool isSuccess(Type type, const wire::Json& answer) {
    if (answer.is_null()) return false;
    if (type == Type::gain) return true;
    if (type == Type::chkapprove) return answer.contains("dls") && answer["dls"].is_array();
    return wire::number(answer, "code") == 1;
}

}  // namespace

std::string RewardEvent::typeName() const {
    constexpr const char* names[] = {"add", "approve", "chkapprove", "gain"};
    return names[static_cast<int>(type)];
}

Rewards::Rewards(Network& network, const Addresses& addresses, std::string deviceId)
    : network_(network),
      rewardApiBase_(addresses.rewardApiBase),
      deviceId_(std::move(deviceId)),
      apps_{product("ferngrove", "ファーングローブ", "Ferngrove", addresses.store.ferngrovePackage),
            product("tilecharm", "タイルチャーム", "Tilecharm", addresses.store.tilecharmPackage)} {}

bool Rewards::promotes(std::string_view productId) const {
    return std::ranges::find(apps_, productId, &RewardApp::ID) != apps_.end();
}

void Rewards::add(const std::string& productId) {
    get(Type::add, fmt::format("add/?dl={}&a={}", wire::plain(productId), appId));
}

void Rewards::approve() {
    get(Type::approve, fmt::format("approve/?dl={}", appId));
}

void Rewards::chkApprove() {
    nlohmann::ordered_json question{{"device_id", deviceId_}, {"app", appId}};
    for (const RewardApp& app : apps_) question["dls"].push_back(app.ID);
    send(Type::chkapprove,
         {.method = HttpRequest::Method::post,
          .url = rewardApiBase_ + "/api/reward/chkapprove/",
          .body = "api=" + question.dump(-1, ' ', false, wire::Json::error_handler_t::replace)});
}

void Rewards::gain(const std::string& productId) {
    gained_.insert(productId);
    get(Type::gain, fmt::format("gain/?app={}&dl={}", appId, wire::plain(productId)));
}

void Rewards::get(Type type, const std::string& query) {
    send(type, {.url = fmt::format("{}/api/reward/{}&device_id={}", rewardApiBase_, query,
                                   wire::plain(deviceId_))});
}

void Rewards::send(Type type, const HttpRequest& request) {
    network_.request(
        request, [this, type](const HttpResponse& response) { rewardEvent.dispatch(read(type, response)); });
}

RewardEvent Rewards::read(Type type, const HttpResponse& response) const {
    const wire::Json answer = wire::decode(response);
    if (!isSuccess(type, answer)) return {.type = type};

    RewardEvent event{.type = type, .code = RewardEvent::Code::success};
    for (const wire::Json& entry : wire::list(answer, "dls")) {
        if (event.dls.size() == apps_.size()) break;
        const std::string name = wire::text(entry, "dlName");
        const auto approved = wire::number(entry, "approved"), gain = wire::number(entry, "gain");
        const bool isRepeat = std::ranges::count(event.dls, name, &RewardStatus::dlName) > 0;
        if (name.empty() || isRepeat || !approved || !gain) return {.type = type};
        event.dls.push_back({name, approved == 1, gain != 0 || gained_.contains(name)});
    }
    return event;
}

}  // namespace kestan2
