#include "screens/start_up.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "menu/invite.h"
#include "screens/first_start.h"
#include "ui/button.h"
#include "ui/game.h"
#include "ui/modal.h"
#include "ui/pp_event.h"

namespace kestan2 {
namespace {

constexpr int installPoints = 2000;

void payInstallRewards(Game& game, const RewardEvent& event) {
    logLine(
        fmt::format("rewardEventListener code:{} type:{}", static_cast<int>(event.code), event.typeName()));
    if (!event.hasStatuses()) return;
    for (const RewardStatus& status : event.dls) {
        if (!status.approved || status.gain) continue;
        if (pointGetEvent(game, fmt::format("Thank you install. Get {} PP", installPoints), installPoints)) {
            game.rewards.gain(status.dlName);
        }
    }
}

void collectInstallRewards(Game& game) {
    game.rewards.approve();
    game.installRewards.restart();
    game.rewards.rewardEvent.listen(game.installRewards.scope(),
                                    [&game](const RewardEvent& event) { payInstallRewards(game, event); });
    game.rewards.chkApprove();
}

Node openNotice(Game& game, const Localised& words) {
    const Node window = openModal(game.stage.root(), {.frame = "shared/images/toast.png"});
    addLines(window, {{game.text(words), game.language() == Language::ja ? 14.f : 15.f, -20}});
    return window;
}

void addChoice(Game& game, const Node& window, const char* id, std::string image, float x, Action action) {
    addButton(game, window, {id, std::move(image), {x, 260}, std::move(action), {.actsOn = ActsOn::lift}});
}

void openVersionWindow(Game& game, const std::string& version) {
    const Node window = openNotice(game, {"New version was found.(ver." + version + ")",
                                          "新しいバージョンが見つかりました。(ver." + version + ")"});
    addChoice(game, window, "btn_ok", game.localImage("btn_update.png"), 330,
              [&game] { game.phone.openUrl(marketLink(game.settings.addresses.store.package)); });
    addChoice(game, window, "btn_cancel", game.localImage("btn_cancel.png"), 470, [&game, window] {
        window.remove();
        startUp(game);
    });
}

void openNetworkWindow(Game& game) {
    const Node window =
        openNotice(game, {checkNetwork.en, "通信エラーが発生しました。電波の良いところで再度お試しください"});
    addChoice(game, window, "btn_ok", "shared/images/btn_ok.png", 400, [&game, window] {
        if (!game.utils.isConnect()) return;
        window.remove();
        startUp(game);
    });
}

}  // namespace

void startUp(Game& game) {
    game.db.setConfigStartingCount();
    game.reloadConfig();
    if (game.config.repair_flag == RepairFlag::unsettled) {
        settleFirstStart(game);
    } else if (game.utils.isConnect()) {
        game.server.invitePoint(game.scope().guard([&game](int friends) { thankFriends(game, friends); }));
    }
    if (!game.device.isiPhone()) collectInstallRewards(game);
}

void checkAndStartUp(Game& game) {
    if (!game.utils.isConnect()) return openNetworkWindow(game);
    if (!game.device.isAndroid() && !game.device.isSimulator()) return startUp(game);
    game.server.getVersion(game.scope().guard([&game](const Version& newest) {
        newest.number > verID ? openVersionWindow(game, newest.text) : startUp(game);
    }));
}

}  // namespace kestan2
