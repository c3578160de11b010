#include "menu/invite.h"

#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

// Several answers may be on their way, and only the last one's window stays.
void keepOnly(Game& game, const Node& window) {
    game.stage.root().find("windowGroup").remove();
    window.setId("windowGroup");
}

void showFailure(Game& game, const Localised& reason, Millis shownFor) {
    showInviteToast(game, outcomeToast(game, {"Invite failed. ", "招待IDが無効です "}, reason, shownFor));
}

std::string reviewLink(const Game& game) {
    const StoreIds& store = game.settings.addresses.store;
    if (!game.device.isiPhone()) return marketLink(store.package);
    return "itms-apps://" + store.host +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" + store.appId;
}

void openIdWindow(Game& game, const std::string& key) {
    const Node window = openModal(game.stage.root(), {.frame = "shared/images/toast_extra_large.png"});
    keepOnly(game, window);
    addLines(window, {{game.text({"Your invite ID ", "あなたの招待 ID"}), 23, -70}, {key, 23, -40}});

    const ButtonStyle quiet{.sound = std::nullopt, .dims = false};
    const auto review = [&game] { game.phone.openUrl(reviewLink(game)); };
    addButton(
        game, window,
        {"review", game.localImage("btn_invite_review.png"), screenCentre + Vec2{0, 10}, review, quiet});
    addCloseButton(
        game, window,
        {.id = "close_button", .at = screenCentre + Vec2{0, 65}, .fade = {.time = 300ms}, .style = quiet});
}

}  // namespace

void showInviteId(Game& game, const std::string& key) {
    if (!key.empty()) return openIdWindow(game, key);
    if (!game.utils.isConnect()) return showInviteOffline(game);
    game.server.invite(game.scope().guard([&game](const InviteAnswer& answer) {
        if (!answer.key.empty()) return openIdWindow(game, answer.key);
        const std::string busy = "Server busy, Please try later";
        showFailure(game, answer.refused ? Localised{busy, busy} : checkNetwork, 5000ms);
    }));
}

void showInviteOffline(Game& game) {
    showFailure(game, checkNetwork, 4000ms);
}

void showInviteToast(Game& game, Toast toast) {
    keepOnly(game, showToast(game, std::move(toast)));
}

}  // namespace kestan2
