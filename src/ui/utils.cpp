#include "ui/utils.h"

#include <fmt/core.h>

#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr Millis blackFade = 200ms;

Millis duration(Effect effect) {
    switch (effect) {
    case Effect::none: return 0ms;
    case Effect::fade: return 200ms;
    case Effect::crossFade: return 400ms;
    }
    return 0ms;
}

}  // namespace

Utils::Utils(Game& game, SceneFactory createScene)
    : game_(game),
      createScene_(std::move(createScene)),
      fadeBlackImage_(
          game.stage.root().addRect(screenArea, colors::black).setId("fadeBlackImage").setAlpha(0)),
      fadeBlackImageStr_(game.stage.root()
                             .addImage("shared/images/fade_str.png")
                             .setId("fadeBlackImageStr")
                             .moveTo(screenCentre)
                             .setAlpha(0)) {}

void Utils::moveScene(Page page, SceneOptions options, Caption caption) {
    if (std::exchange(isMoveScene_, true)) return;
    if (caption == Caption::shown) fadeBlackImageStr_.to({.alpha = 1, .time = blackFade});
    fade_.cancel();
    fadeBlackImage_.to({.alpha = 1, .time = blackFade});
    fadeBlackImage_.scope().after(blackFade + 50ms, [this, page, options = std::move(options)] {
        game_.scenes.gotoScene(maker(page, options.params), duration(options.effect),
                               [this] { startScene(); });
    });
}

void Utils::startScene() {
    fadeBlackImageStr_.setAlpha(0);
    fade_ = fadeBlackImage_.to({.alpha = 0, .time = blackFade});
    isMoveScene_ = false;
}

void Utils::showScene(Page page) {
    game_.scenes.gotoScene(maker(page, {}), 0ms);
}

void Utils::visitScene(Page page) {
    if (!isMoveScene_) game_.scenes.visitScene(maker(page, {}), 400ms);
}

void Utils::returnFromVisit() {
    game_.scenes.returnToKept(200ms);
}

SceneMaker Utils::maker(Page page, SceneParams params) {
    return [this, page, params = std::move(params)](Node view) {
        // The item detail counts as the shop, and the promotion-code screen as the title behind it.
        if (page != Page::secret) game_.page = page == Page::shop_detail ? Page::shop : page;
        auto scene = createScene_(game_, page, std::move(view), params);
        game_.graphics.forgetUnshown();
        return scene;
    };
}

std::filesystem::path Utils::savedThumbnail(std::string_view gunId) const {
    return game_.directories.documents / savedThumbnailName(gunId);
}

std::string Utils::savedThumbnailName(std::string_view gunId) {
    return fmt::format("thumbnail_{}.jpg", gunId);
}

std::string Utils::stockThumbnail(std::string_view gunId) {
    return fmt::format("guns_images/{0}/{0}_thumb.jpg", gunId);
}

std::string Utils::thumbnail(std::string_view gunId) const {
    const auto saved = savedThumbnail(gunId);
    return game_.stage.graphics().picture(saved) ? saved.string() : stockThumbnail(gunId);
}

bool Utils::isConnect() const {
    const Addresses& addresses = game_.settings.addresses;
    return addresses.probeHost.empty() ||
           game_.network.canConnect(addresses.probeHost, addresses.probePort, 2000ms);
}

}  // namespace kestan2
