#include "screens/download_screen.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/log.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

Node addLine(const Node& panel, float size, float top) {
    return panel.addText("", size).setAnchor(anchor::top).moveTo(screenCentre + Vec2{0, top});
}

ProgressBar& addFramedBar(const Node& panel) {
    const Vec2 centre = screenCentre + Vec2{0, 30};
    panel.addRect(Rect::around(centre, {310, 25}), colors::black)
        .setCornerRadius(3)
        .setStroke(2, colors::teal);
    return createProgressBar(panel, centre, {.size = {300, 15}});
}

}  // namespace

DownloadScene::DownloadScene(Game& game, Node view)
    : game_(game),
      view_(std::move(view)),
      panel_(view_.addGroup()),
      stateLine_(addLine(panel_, 13, -24)),
      percentLine_(addLine(panel_, 16, -6)),
      bar_(addFramedBar(panel_)),
      image_(panel_.addImage("shared/images/update_download.png").moveTo(screenCentre + Vec2{0, -64})) {
    bar_.setProgress(0.01);
    bar_.animate(true);
    view_.scope().after(500ms, [this] { doDownload(); });
}

void DownloadScene::doDownload() {
    game_.playMusic(Music::updater);
    game_.library->init(panel_.scope(), [this](const DownloadEvent& event) {
        event.eventName == "STATE_CHANGED" ? showState(event) : showProgress(event);
    });
    game_.library->download(verID, true, verSize, std::filesystem::absolute(game_.directories.documents));
}

void DownloadScene::showState(const DownloadEvent& event) const {
    logLine("event.name ### " + event.name);
    logLine("event.eventName ### " + event.eventName);
    logLine("event.eventType ### " + event.eventType);
    logLine("event.eventMessage ### " + event.eventMessage);
    stateLine_.setText(event.eventMessage);
}

void DownloadScene::showProgress(const DownloadEvent& event) {
    bar_.setProgress(event.percent / 100);
    percentLine_.setText(fmt::format("{:.0f}%", std::ceil(event.percent)));

    const bool verifying = event.eventType == "VERIFY";
    if (verifying || event.percent >= 100) image_.setImage("shared/images/update_install.png");
    if (verifying && event.percent >= 100) finish();
}

void DownloadScene::finish() {
    bar_.destroy();
    panel_.remove();
    game_.db.doneUpdater(verID);
    game_.sound.stopAudio(Music::updater);
    view_.scope().after(1000ms, [this] { game_.utils.moveScene(Page::top); });
}

}  // namespace kestan2
