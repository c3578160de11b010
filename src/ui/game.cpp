#include "ui/game.h"

#include <fmt/core.h>

namespace kestan2 {

Game::Game(const Machine& machine, Settings settings, SceneFactory createScene)
    : Machine(machine),
      settings(std::move(settings)),
      random(seed),
      db(directories.documents, calendar, {.deviceLanguage = languageFromCode(device.language)}),
      server(network, db, this->settings.addresses.gameApiBase, device.id),
      rewards(network, this->settings.addresses, device.id),
      cmdsync(network, clock, this->settings.addresses, device.id),
      sound(audio, directories.resources, device),
      stage(clock, graphics, [this](std::string_view asset) { return locate(asset); }),
      scenes(stage.root().addGroup().setId("scenes")),
      utils(*this, std::move(createScene)) {
    reloadConfig();
    systemEvents.listen(scope(), [this](SystemEvent event) {
        if (event != SystemEvent::focusLost) cmdsync.forceDisconnect();
    });
}

// Scenes and windows use the other members up to their end.
Game::~Game() {
    scenes.shutDown();
    stage.clear();
}

std::string Game::localImage(std::string_view file) const {
    return fmt::format("shared/images/{}/{}", languageCode(language()), file);
}

void Game::reloadConfig() {
    config = db.getConfig();
}

void Game::playMusic(Music music) {
    if (config.bgm) sound.playAudio(music);
}

const std::filesystem::path& Game::dataFilepath() const {
    return settings.flags.main_file_location ? directories.resources : directories.documents;
}

std::filesystem::path Game::locate(std::string_view asset) const {
    std::error_code ignored;
    if (asset.starts_with("guns_images/") && std::filesystem::exists(dataFilepath() / asset, ignored)) {
        return dataFilepath() / asset;
    }
    return directories.resources / asset;
}

}  // namespace kestan2
