#include "overlay/info_gun.h"

#include "engine/log.h"
#include "overlay/capture.h"
#include "overlay/daily_award.h"
#include "overlay/developer_grid.h"
#include "overlay/dormant.h"
#include "overlay/footer_hud.h"
#include "overlay/help_guide.h"
#include "overlay/intro_scan.h"
#include "overlay/memory_slots.h"
#include "overlay/overlay_buttons.h"
#include "overlay/parts_window.h"
#include "overlay/spec_panel.h"
#include "overlay/tutorial.h"
#include "overlay/zoom_bar.h"
#include "ui/dialog.h"

namespace kestan2 {

// The overlay's pieces, and what they ask of one another.
struct InfoGun::Parts {
    Parts(Game& game, const GunScreen& screen) : game(game), screen(screen) {}

    void endScan() {
        flags.main_get_capture ? poseForPhotograph() : openForPlay();
        payDailyAward(game, gun, AwardOccasion::gunStart);
    }

    void openForPlay() {
        if (!flags.main_creating_gun) saveThumbnail(game, screen, fitting.default_customList());
        gate.is_captured = true;
        game.isTutorial = game.isTutorial || game.db.getTutorial();
        if (!game.isTutorial) startTutorial(game, screen.view);
    }

    void poseForPhotograph() {
        showGunAlone(screen);
        screen.view.scope().after(3000ms, [this] { gate.is_captured = true; });
    }

    Game& game;
    const GunScreen& screen;
    const GunRecord& gun = screen.state._gun_info;
    const BuildFlags& flags = game.settings.flags;

    Gate gate{game};
    FooterHud footer{game, screen};
    HelpGuide guide{game.sound, screen.Help};
    IntroScan scan{
        game, screen, {.onStart = [this] { gate.is_captured = false; }, .onEnd = [this] { endScan(); }}};
    Fitting fitting{game.db, gun, [this] { scan.rescan(); }};
    MemorySlots memory{game, screen, fitting};
    PartsWindow partsWindow{game, screen, fitting};
    SpecPanel spec{game, screen, gate};
    OverlayButtons buttons{game,
                           screen,
                           gate,
                           {.customize = [this] { partsWindow.open(); },
                            .showSpec = [this](bool shown) { spec.setShown(shown); }}};
};

InfoGun::InfoGun(Game& game, GunScreen& screen) : parts_(std::make_unique<Parts>(game, screen)) {
    addZoomBar(game, screen, parts_->gate);
    addZoomInButton(game, screen, parts_->gate);
    addConfirmationToast(game, screen);
    addMemoryReadout(game, screen);
    if (game.settings.flags.main_creating_gun) addDeveloperGrid(game, screen.view, parts_->gate);
    if (game.settings.flags.main_get_capture) {
        for (const auto& [key, part] : default_customList()) logLine(part.item_id);
    }
}

InfoGun::~InfoGun() = default;

bool InfoGun::takesTouches() const {
    return parts_->gate.is_captured && parts_->game.isTutorial && !parts_->screen.Memory.visible();
}

bool InfoGun::is_customing() const {
    return parts_->partsWindow.is_customing();
}

bool InfoGun::isCustomMove() const {
    return parts_->buttons.isCustomMove();
}

bool InfoGun::helpMode() const {
    return parts_->buttons.helpMode();
}

const CustomList& InfoGun::default_customList() const {
    return parts_->fitting.default_customList();
}

bool InfoGun::takeRebuildRequest() {
    return parts_->fitting.takeRebuildRequest();
}

void InfoGun::setModulePlaces(const std::map<std::string, Vec2>& places) {
    if (!parts_->fitting.setModulePlaces(places)) {
        showNotStored(
            parts_->game, parts_->screen.view,
            {"The places of the rail parts could not be saved.", "レールパーツの位置を保存できませんでした"});
    }
}

void InfoGun::guideTo(std::optional<HelpTarget> target) {
    parts_->guide.guideTo(target);
}

const std::optional<HelpTarget>& InfoGun::guideTarget() const {
    return parts_->guide.target();
}

}  // namespace kestan2
