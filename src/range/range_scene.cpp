#include "range/range_scene.h"

#include "menu/menu.h"
#include "range/match/online_match.h"
#include "range/offline_round.h"
#include "range/start_window.h"
#include "ui/game.h"
#include "ui/gun_state.h"

namespace kestan2 {
namespace range {
namespace {

class RangeScene : public Scene {
public:
    RangeScene(Game& game, const Node& view, const GunRecord& gun)
        : game_(game),
          visit_(game, view, gun),
          round_(visit_),
          startWindow_(
              visit_, [this] { startPractice(); }, [this] { match_.start(); }),
          match_(visit_, round_, startWindow_) {
        createMenu(game, visit_.layers.baseGroup, {.page = Page::gunmain, .gun_id = gun.GunId});
    }

    void enterScene() override {
        game_.playMusic(Music::profile);
        game_.phone.keepAwake(true);
        if (game_.device.isiPhone()) match_.pollUserCount();
    }

    void exitScene() override {
        game_.phone.keepAwake(false);
        // Without a move, it is the app that is ending; that costs the player no mark on the record.
        game_.utils.isMoveScene() ? match_.leaveOnline() : match_.hangUp();
        game_.sound.stopAudio(Music::profile);
        game_.sound.stopAudio(Music::range);
        visit_.settle();

        if (!visit_.gun.fedFromOutside()) {
            const int stockNum = round_.weapon.ammunition().stockNum;
            if (game_.db.transaction([&] { game_.db.setAmmo(visit_.gun.ItemId, stockNum); })) {
                game_.server.setAmmoRequest(visit_.gun.ItemId, stockNum);
            } else if (game_.utils.isMoveScene()) {
                tellStockNotStored(game_);
            }
        }
        game_.server.setIssueRequest(game_.db.getIssue());
        game_.sound.releaseEventSound();
    }

private:
    void startPractice() {
        match_.hangUp();
        startWindow_.close();
        practice_.emplace(visit_, round_);
    }

    Game& game_;
    Visit visit_;
    Round round_;
    StartWindow startWindow_;
    OnlineMatch match_;
    std::optional<OfflineRound> practice_;
};

}  // namespace
}  // namespace range

std::unique_ptr<Scene> createRange(Game& game, const Node& view, const SceneParams& params) {
    const GunRecord* gun = guns::getGun(params.gun_id);
    game.sound.startEventSound();
    return std::make_unique<range::RangeScene>(game, view, gun ? *gun : guns::fallbackGun());
}

}  // namespace kestan2
