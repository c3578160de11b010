#include "mechanics/gun_scene.h"

#include "mechanics/gun_definition.h"
#include "menu/menu.h"
#include "overlay/capture.h"

namespace kestan2::mechanics {
namespace {

// The gun as it is picked up: a magazine filled from the stock, nothing in the chamber.
GunState takeUp(Game& game, const GunDefinition& definition) {
    game.sound.stopAudio(Music::gacha);
    game.sound.stopAudio(Music::shop);
    game.sound.startEventSound();
    game.reloadConfig();

    const GunRecord& record = *guns::getGun(definition.id);
    const int stock = std::max(0, game.db.getHeldAmmo(record.ItemId));
    return {._gun_info = record,
            ._magazine_ammo_num = definition.spendsStock ? std::min(record.DefaultMagazineNum, stock)
                                                         : record.DefaultMagazineNum,
            .StockAmmo = stock};
}

}  // namespace

GunScene::GunScene(Game& game, const Node& view, const GunDefinition& definition)
    : game_(game),
      state_(takeUp(game, definition)),
      screen_(view, state_),
      overlay_(game, screen_),
      gun_(game, definition, state_, screen_, overlay_) {
    createMenu(game, screen_.Header, {.page = Page::gunlist, .gun_id = definition.id}, &state_,
               shareSubject());
    addBackground();

    const Scope steps = view.scope();
    steps.every(1000ms, [this] { playOtherFire(); });
    steps.every(2000ms, [this] { playOtherFire(); });
    if (definition.backdrop.scanned) {
        steps.every(7000ms, [this] { sweepScan(); });
    } else {
        screen_.scan_sub.hide();
    }
    steps.eachFrame([this](Millis) {
        if (overlay_.takeRebuildRequest()) gun_.buildGunParts();
        gun_.pose();
    });
}

void GunScene::exitScene() {
    gun_.leaving.dispatch();
    saveOnExit();
    game_.sound.releaseEventSound();
}

ShareSubject GunScene::shareSubject() {
    const auto capture = [this](const std::filesystem::path& file) {
        return saveGunPicture(game_, screen_, overlay_.default_customList(), screenArea.size * 2, file);
    };
    return {screen_.view.scope(), state_._gun_info.GunId, [this] { return overlay_.is_customing(); },
            capture};
}

// Dragging the backdrop pans the whole gun box.
void GunScene::addBackground() {
    const char* file = game_.settings.flags.main_creating_gun ? "shared/images/background02.jpg"
                                                              : "shared/images/background.jpg";
    const Node background = screen_.Background.addImage(file).setId("background");
    background.setSize({1500, 960}).moveTo(screenCentre).setAlpha(gun_.definition.backdrop.alpha);

    gun_.onTouch(background, [this, last = std::optional<Vec2>()](const Touch& touch) mutable {
        if (touch.phase != Phase::moved) return last.reset();
        if (last) screen_.panTo(screen_.GunBox.position() + touch.at - *last);
        last = touch.at;
    });
}

// Other shooters, somewhere down the range.
void GunScene::playOtherFire() {
    if (!game_.config.sound) return;
    const int draw = game_.random.between(0, 14);
    if (draw <= soundOtherfire06 - soundOtherfire01) {
        game_.sound.playSound(static_cast<SharedSound>(soundOtherfire01 + draw));
    }
}

void GunScene::sweepScan() {
    if (game_.random.between(0, 100) < 50) screen_.scan_sub.setX(-300).to({.x = DspW + 300, .time = 2000ms});
}

void GunScene::saveOnExit() {
    const GunRecord& record = state_._gun_info;
    if (saveStocks(game_.db, state_)) {
        game_.server.setAmmoRequest(record.ItemId, state_.StockAmmo);
    } else if (game_.utils.isMoveScene()) {
        // Without a move the app is ending, and there is no one to tell.
        tellStockNotStored(game_);
    }
    game_.server.setCustomRequest(record.GunId);
}

}  // namespace kestan2::mechanics
