#include "screens/start_up.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "menu/invite.h"
#include "screens/first_start.h"
#include "ui/dialog.h"
#include "ui/game.h"
#include "ui/pp_event.h"

namespace kestan2 {
namespace {

constexpr int installPoints = 2000;

void payInstallRewards(Game& game, const RewardEvent& event) {
    logLine(
        fmt::format("rewardEventListener code:{} type:{}", static_cast<int>(event.code), event.typeName()));
    if (!event.hasStatuses()) return;
    for (const RewardStatus& status : event.dls) {
        // The reward API may name any product, but the game pays only for those that it promotes.
        if (!status.approved || status.gain || !game.rewards.promotes(status.dlName)) continue;
        // Paid at an earlier start, whose word to the reward API went astray: it is told again, and paid no
        // more.
        const bool paid = game.db.getInstallReward(status.dlName) ||
                          pointGetEvent(game, fmt::format("Thank you install. Get {} PP", installPoints),
                                        installPoints, [&] { game.db.setInstallReward(status.dlName); });
        if (paid) game.rewards.gain(status.dlName);
    }
}

void collectInstallRewards(Game& game) {
    game.rewards.approve();
    game.installRewards.restart();
    game.rewards.rewardEvent.listen(game.installRewards.scope(),
                                    [&game](const RewardEvent& event) { payInstallRewards(game, event); });
    game.rewards.chkApprove();
}

// A late answer starts up over a later screen. A gun would write its own stock over a restored one as it is
// left, so from the way to a gun onwards the first start waits for the next title.
bool mayRestoreHere(const Game& game) {
    return game.page == Page::top || (game.page == Page::gunlist && !game.utils.isMoveScene());
}

Node openNotice(const Game& game, const Localised& words) {
    return openDialog(game, game.stage.root(), words, game.language() == Language::ja ? 14 : 15);
}

void openVersionWindow(Game& game, const std::string& version) {
    const Localised words{"New version was found.(ver." + version + ")",
                          "新しいバージョンが見つかりました。(ver." + version + ")"};
    const Node window = openNotice(game, words);
    const auto update = [&game] { game.phone.openUrl(marketLink(game.settings.addresses.store.package)); };
    const auto cancel = [&game, window] {
        window.remove();
        startUp(game);
    };
    addChoice(game, window,
              {"btn_ok", game.localImage("btn_update.png"), -70, update, {.actsOn = ActsOn::lift}});
    addChoice(game, window,
              {"btn_cancel", game.localImage("btn_cancel.png"), 70, cancel, {.actsOn = ActsOn::lift}});
}

void openNetworkWindow(Game& game) {
    const Node window =
        openNotice(game, {checkNetwork.en, "通信エラーが発生しました。電波の良いところで再度お試しください"});
    const auto retry = [&game, window] {
        if (!game.utils.isConnect()) return;
        window.remove();
        startUp(game);
    };
    addChoice(game, window, {"btn_ok", "shared/images/btn_ok.png", 0, retry, {.actsOn = ActsOn::lift}});
}

}  // namespace

void startUp(Game& game) {
    game.db.setConfigStartingCount();
    game.reloadConfig();
    if (game.config.repair_flag == RepairFlag::unsettled) {
        if (mayRestoreHere(game)) settleFirstStart(game);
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
