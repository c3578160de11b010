#include "range/visit.h"

#include <fmt/core.h>

#include "ui/button.h"
#include "ui/game.h"

namespace kestan2::range {

Layers::Layers(const Node& view) {
    for (Node* layer : {&group_move_area, &group_line_noise, &group_reticle, &group_shadow, &group_right_area,
                        &baseGroup, &group_footer_info, &group_window, &group_toast}) {
        *layer = view.addGroup();
    }
}

Visit::Visit(Game& game, const Node& view, const GunRecord& gun)
    : game(game),
      gun(gun),
      loadout(loadoutOf(gun, game.db.fittedItemIds(gun.GunId))),
      layers(view),
      scope(view.scope()) {}

Action Visit::owe(Action reward) {
    owed_.push_back(std::move(reward));
    return [this, index = owed_.size() - 1] {
        if (const Action due = std::exchange(owed_[index], nullptr)) due();
    };
}

void Visit::settle() {
    for (Action& reward : owed_) {
        if (reward) std::exchange(reward, nullptr)();
    }
}

void Visit::gotoGunDetail() const {
    game.utils.moveScene(Page::gunmain, {.effect = Effect::crossFade, .params = {.gun_id = gun.GunId}});
}

std::string sharedImage(std::string_view stem) {
    return fmt::format("shared/images/{}.png", stem);
}

Node addCancelButton(const Visit& visit, const Node& window, std::string id, Vec2 at, Action action) {
    return addButton(visit.game, window,
                     {.id = std::move(id),
                      .image = visit.game.localImage("btn_cancel.png"),
                      .at = at,
                      .action = std::move(action),
                      .style = {.actsOn = ActsOn::release}});
}

}  // namespace kestan2::range
