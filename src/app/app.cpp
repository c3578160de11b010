#include "app/app.h"

#include "app/scenes.h"

namespace kestan2 {

App::App(const Machine& machine, Settings settings) : game_(machine, std::move(settings), createScene) {
    if (!game_.db.getUdid()) game_.db.setUdid(game_.device.id);
    game_.phone.hideStatusBar();
    const bool needsExpansion = game_.settings.flags.main_get_external_updata && game_.device.isAndroid() &&
                                !game_.db.getUpdater(verID);
    needsExpansion ? game_.utils.showScene(Page::main) : game_.utils.moveScene(Page::top);
}

void App::handle(const Input& input) {
    if (!finished_) std::visit([this](const auto& event) { on(event); }, input);
}

void App::endFrame() {
    if (finished_) return;
    game_.network.poll();
    game_.clock.endFrame();
    game_.audio.update(game_.clock.now());
    game_.stage.endFrame();
}

void App::on(const KeyPress& press) {
    if (press.key != Key::back) return game_.stage.keys.dispatch(press);
    if (press.down && (game_.page == Page::top || game_.page == Page::main)) {
        removeTemporaryRenders();
        on(SystemEvent::applicationExit);
    }
}

void App::on(SystemEvent event) {
    game_.stage.cancelTouches();
    if (event == SystemEvent::applicationExit) game_.scenes.shutDown();
    game_.systemEvents.dispatch(event);
    if (event == SystemEvent::applicationExit) {
        game_.stage.clear();
        finished_ = true;
    }
}

void App::removeTemporaryRenders() const {
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(game_.directories.temporary, ignored)) {
        if (file.path().filename().string().find("kestan2_") != std::string::npos) {
            std::filesystem::remove(file, ignored);
        }
    }
}

}  // namespace kestan2
