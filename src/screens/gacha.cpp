#include "screens/gacha.h"

#include <fmt/core.h>

#include "screens/gacha_round.h"
#include "screens/page_frame.h"
#include "ui/button.h"
#include "ui/game.h"
#include "ui/modal.h"

namespace kestan2 {

GachaScene::GachaScene(Game& game, Node view, const SceneParams& params)
    : game_(game),
      view_(std::move(view)),
      background_(addBackground(view_)),
      carousel_(game, view_, static_cast<int>(items::getGachaList().size())) {
    // The music plays on until a gun scene stops it.
    game.playMusic(Music::gacha);

    carousel_.swipeOn(background_);
    auto card = carousel_.cards().begin();
    for (const GachaRecord& machine : items::getGachaList()) buildCard(*card++, machine);
    addHeader(game, view_,
              {.title = "SPECIAL PROCUREMENT",
               .returnTo = {.page = params.page.value_or(Page::top),
                            .gun_id = params.gun_id,
                            .now_page = params.now_page.value_or(1)}});
}

void GachaScene::buildCard(const Node& card, const GachaRecord& machine) {
    const Node frame = card.addImage("shared/images/wd_gacha.png").setId(machine.GachaID);
    card.addImage("shared/images/" + machine.Image);
    card.addText(items::getText(machine, game_.language()), 18, gachaTeal).setY(160);
    carousel_.swipeOn(
        frame, [this] { game_.sound.playSound(soundBtnClick); }, [this, &machine] { openMachine(machine); });
}

void GachaScene::openMachine(const GachaRecord& machine) {
    // The dimming is a window of its own, because it outlasts the frame.
    const Node dimming = openModal(view_);
    const Node window = openModal(view_, {.dimming = 0, .frame = "shared/images/wd_gacha_list.png"});
    window.addText("Special Procurement - " + items::getText(machine, game_.language()), 18, gachaTeal)
        .setAnchor(anchor::left)
        .moveTo({120, 70});
    window.addLine({100, 250}, {700, 250}, 2, gachaTeal);

    int draws = 0;
    for (const int price : {machine.Round1, machine.Round2, machine.Round3}) {
        addDrawButton(window, machine, ++draws, price);
    }
    addGachaClose(game_, window, 400, [dimming] { closeModal(dimming, {.time = 500ms}); });
}

void GachaScene::addDrawButton(const Node& window, const GachaRecord& machine, int draws, int price) {
    const Vec2 at{DspW / 2 + static_cast<float>(190 * (draws - 2)), 290};
    const Node button = window.addImage(fmt::format("shared/images/btn_lot{}1.png", draws))
                            .setId(fmt::format("Round{}", draws))
                            .moveTo(at);
    const Node pressed =
        window.addImage(fmt::format("shared/images/btn_lot{}2.png", draws)).moveTo(at).hide();
    window.addText(fmt::format("{} {}", price, currencyName(machine.PayType)), 25, gachaTeal)
        .moveTo({at.x, 330});

    const auto play = [this, &machine, draws, price] { playRound(game_, view_, {machine, draws, price}); };
    const auto onHeld = [this, pressed](bool held) {
        pressed.setVisible(held);
        if (held) game_.sound.playSound(soundStart);
    };
    makeButton(game_, button, play,
               {.actsOn = ActsOn::release, .sound = std::nullopt, .dims = false, .onHeld = onHeld});
}

}  // namespace kestan2
