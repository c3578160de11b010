#include "ui/pp_event.h"

#include "ui/game.h"

namespace kestan2 {
namespace {

// It lies on the stage itself, so it stays through a scene move.
// Its frame is opaque, because every screen has lettering of its own in that corner.
void showPopup(Game& game, const std::string& text) {
    const Node popup = game.stage.root().addGroup().setAlpha(0);
    popup.addImage("shared/images/ppinfo_bg.png").setId("pp_window").moveTo({145, 20});
    popup.addText(text, 14).setAnchor(anchor::topLeft).moveTo({20, 10});

    popup.to({.alpha = 1, .time = 900ms, .easing = Easing::outExpo});
    popup.scope().after(900ms + 3000ms, [popup] {
        popup.to({.alpha = 0, .time = 900ms, .easing = Easing::outExpo, .onComplete = [popup] {
                      popup.remove();
                  }});
    });
}

}  // namespace

bool pointGetEvent(Game& game, const std::string& text, int points, const std::function<void()>& record) {
    if (!storePlayPoints(game, points, record)) return false;
    announcePlayPoints(game, text);
    return true;
}

bool storePlayPoints(Game& game, int points, const std::function<void()>& record) {
    return game.db.transaction([&] {
        if (record) record();
        game.db.addPlayPoint(points);
    });
}

void announcePlayPoints(Game& game, const std::string& text) {
    game.sound.playSound(soundGetPP);
    game.server.setPlayPointRequest(game.db.getPlayPoint().point);
    showPopup(game, text);
}

}  // namespace kestan2
