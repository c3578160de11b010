#include "menu/invite.h"
#include "menu/panel_frame.h"
#include "menu/panels.h"
#include "ui/button.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

void addBalance(const Node& panel, const char* heading, float headingY, int points, const char* unit,
                float y) {
    panel.addText(heading, 14).setAnchor(anchor::topLeft).moveTo({160, headingY});
    const Node figure = panel.addGroup().moveTo({DspW / 2 + 25, y});
    figure.addText(std::to_string(points), 30).setAnchor(anchor::topRight).setMaxWidth(125);
    figure.addText(unit, 14).setAnchor(anchor::topLeft).moveTo({4, 15});
}

std::string buttonImage(const Game& game, const std::string& name) {
    return "shared/images/" + name + game.text({".png", "_jp.png"});
}

void addInvite(Game& game, const Node& panel) {
    const auto invite = game.db.getInvite();
    const std::string key = invite ? invite->invite_key : "";
    addButton(game, panel,
              {.id = "btn_invite",
               .image = buttonImage(game, "btn_invite"),
               .at = {DspW / 2 - 120, 380},
               .action = [&game, key] { showInviteId(game, key); },
               .style = {.sound = std::nullopt}});
    if (!invite) return;
    panel.addText(game.text({"Invite key: ", "あなたの招待ID: "}) + key, 14)
        .setMaxWidth(230)
        .moveTo({DspW / 2 - 120, 410});
}

}  // namespace

void createKp(Game& game) {
    const Node panel = openPanel(game, {.top = "kp"});
    panel.addImage("shared/images/kp_coins.png").moveTo({DspW / 2, 207});
    addBalance(panel, "YOUR KESTAN POINT", 56, game.db.getPoint().point, "KP", 75);
    panel.addRect(Rect::around({DspW / 2, 300}, {490, 2}), colors::teal);
    addBalance(panel, "YOUR PLAY POINT", 305, game.db.getPlayPoint().point, "PP", 320);
    addInvite(game, panel);

    if (game.device.isiPhone()) return;
    const auto showRewards = [&game, panel] {
        panel.parent().remove();
        createReward(game);
    };
    addButton(game, panel,
              {"btn_reward", buttonImage(game, "btn_reward"), {DspW / 2 + 120, 380}, showRewards});
}

}  // namespace kestan2
