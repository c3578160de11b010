#include "services/reward_api.h"

#include <nlohmann/json.hpp>

namespace kestan2::services {
namespace {

using Json = nlohmann::json;

struct Status {
    bool approved = false;
    bool gain = false;
};

// By device and product.
using Statuses = std::map<std::pair<std::string, std::string>, Status>;

constexpr const char* done = R"({"code":1})";

std::string report(Statuses& statuses, const WebRequest& request) {
    const Json question = Json::parse(request.body.substr(std::string_view("api=").size()));
    Json dls = Json::array();
    for (const Json& product : question.at("dls")) {
        const Status& status =
            statuses[{question.at("device_id").get<std::string>(), product.get<std::string>()}];
        dls.push_back({{"dlName", product},
                       {"approved", status.approved ? "1" : "0"},
                       {"gain", status.gain ? "1" : "0"}});
    }
    return Json{{"dls", dls}}.dump();
}

}  // namespace

Routes rewardApi() {
    const auto statuses = std::make_shared<Statuses>();
    const auto raising = [statuses](bool Status::*flag) {
        return [statuses, flag](const WebRequest& request) {
            (*statuses)[{request["device_id"], request["dl"]}].*flag = true;
            return done;
        };
    };
    return {{"/api/reward/add/", [](const WebRequest&) { return done; }},
            {"/api/reward/approve/", raising(&Status::approved)},
            {"/api/reward/gain/", raising(&Status::gain)},
            {"/api/reward/chkapprove/",
             [statuses](const WebRequest& request) { return report(*statuses, request); }}};
}

}  // namespace kestan2::services
