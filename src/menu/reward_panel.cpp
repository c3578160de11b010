#include "menu/panel_frame.h"
#include "menu/panels.h"
#include "ui/game.h"
#include "ui/scroll_area.h"

namespace kestan2 {
namespace {

constexpr float rowHeight = 160;

void addBanner(Game& game, const Node& list, const RewardApp& app, float y) {
    const Node banner = list.addImage("shared/images/" + game.text({app.ICON_EN, app.ICON_JP}));
    banner.setId(app.ID).setAnchor(anchor::topLeft).moveTo({20, y + 7});
    banner.onTouch([&game, &app](const Touch& touch) {
        if (touch.phase != Phase::ended) return true;
        game.sound.playSound(soundBtnClick);
        game.phone.openUrl(app.GOOGLE);
        game.rewards.add(app.ID);
        return true;
    });
}

// Lists the products that are neither installed nor rewarded, and gives the height of their rows. An entry
// is taken for the product that it names, and one that names no product of the game's is passed over.
float addOffers(Game& game, const Node& list, const std::vector<RewardStatus>& statuses) {
    float y = 0;
    for (const RewardStatus& status : statuses) {
        const RewardApp* app = game.rewards.findApp(status.dlName);
        if (!app || status.approved || status.gain) continue;
        addBanner(game, list, *app, y);
        y += rowHeight;
    }
    if (y == 0) {
        list.addText("Thank you install. No application now.", 14)
            .setAnchor(anchor::topLeft)
            .moveTo({20, 20});
    }
    return y;
}

}  // namespace

void createReward(Game& game) {
    const Node panel = openPanel(game, {.top = "reward"});
    const Node emblem = addEmblem(panel, "gift");
    const Node offers = panel.addGroup();
    game.rewards.rewardEvent.listen(panel.scope(), [&game, emblem, offers](const RewardEvent& event) {
        if (!event.hasStatuses()) return;
        offers.removeChildren();
        addScrollArea(offers, listArea(55), [&](const Node& list) {
            const float height = addOffers(game, list, event.dls);
            emblem.setVisible(height == 0);
            return height;
        });
    });
    game.rewards.chkApprove();
}

}  // namespace kestan2
