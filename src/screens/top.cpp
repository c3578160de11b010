#include "screens/top.h"

#include "screens/daily_bonus.h"
#include "screens/memory_monitor.h"
#include "screens/start_up.h"
#include "ui/button.h"
#include "ui/game.h"
#include "ui/pulse.h"

namespace kestan2 {
namespace {

void addBackground(const Node& view) {
    constexpr Vec2 home{200, 200};
    constexpr Millis panTime = 200s;
    const Node picture =
        view.addImage("shared/images/top_bg.jpg").setSize({1600, 1000}).moveTo(home).setAlpha(0);
    picture.to({.alpha = 1, .time = 1000ms, .delay = 500ms});
    const auto panBack = [picture, home, panTime] {
        picture.to({.x = home.x, .y = home.y, .time = panTime});
    };
    picture.to({.x = 800, .y = 450, .time = panTime, .onComplete = panBack});
}

void addStartButton(const Game& game, const Node& view) {
    const Node start =
        view.addImage(game.localImage("btn_start.png")).setId("start").moveTo({400, 390}).setAlpha(0);
    const auto blink = [start] { startPulse(start, {.low = 0, .time = 1000ms, .pause = 500ms}); };
    start.to({.alpha = 1, .time = 1000ms, .delay = 2000ms, .onComplete = blink});
}

}  // namespace

TopScene::TopScene(Game& game, const Node& view) : game_(game) {
    ++game.topCount;
    game.reloadConfig();

    addBackground(view);
    makeButton(game, view.addImage("shared/images/top.png").setSize(screenArea.size).moveTo(screenCentre),
               [&game] { runDailyBonus(game); }, {.sound = soundStart, .dims = false, .enabled = [&game] {
                                                      return !game.utils.isMoveScene();
                                                  }});
    addStartButton(game, view);
    addZones(view);

    game.topCount == 1 ? checkAndStartUp(game) : startUp(game);
    game.playMusic(Music::top);
}

void TopScene::exitScene() {
    game_.installRewards.restart();
    game_.sound.stopAudio(Music::top);
}

void TopScene::addZones(const Node& view) {
    for (const auto& [zone, x] : {std::pair{'1', 195}, {'2', 385}, {'3', 610}}) {
        addButton(game_, view,
                  {.id = std::string("secret_comm_") + zone,
                   .image = std::string("shared/images/sc") + zone + ".png",
                   .at = {x, 208},
                   .action = [this, zone = zone] { tapZone(zone); },
                   .style = {.sound = std::nullopt, .dims = false}})
            .setAlpha(0.8);
    }
}

void TopScene::tapZone(char zone) {
    taps_ += zone;
    // A fourth tap, on the first zone, submits a code.
    const TapCodes& codes = game_.settings.tapCodes;
    if (taps_ == codes.promotion + '1') game_.utils.visitScene(Page::secret);
    if (taps_ == codes.memoryMonitor + '1') toggleMemoryMonitor(game_);
}

}  // namespace kestan2
