#include "ui/game.h"

#include <fmt/core.h>

namespace kestan2 {
namespace {

bool usesNativeModule(const Device& device, const BuildFlags& flags) {
    return device.isAndroid() && (flags.main_get_external_updata || !flags.main_check_sound);
}

}  // namespace

Game::Game(const Machine& machine, Settings settings, SceneFactory createScene)
    : Machine(machine),
      settings(std::move(settings)),
      library(usesNativeModule(device, this->settings.flags) ? &nativeModule : nullptr),
      random(seed),
      db(directories.documents, calendar,
         {.deviceLanguage = languageFromCode(device.language), .holdsSaves = holdsSaves}),
      server(network, db, this->settings.addresses.gameApiBase, device.id),
      rewards(network, this->settings.addresses, device.id),
      cmdsync(network, clock, this->settings.addresses, device.id, device.nameKey),
      sound(audio, directories.resources, device, this->settings.flags, library),
      stage(clock, graphics, [this](std::string_view asset) { return locate(asset); }),
      scenes(stage.root().addGroup().setId("scenes")),
      utils(*this, std::move(createScene)),
      updata(clock, network, systemEvents, this->settings.addresses.updateApiBase, directories.documents) {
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
    std::filesystem::path baked = directories.resources / asset;
    if (!asset.starts_with("guns_images/")) return baked;
    // A missing file counts as the oldest.
    std::error_code missing;
    const std::filesystem::path brought = dataFilepath() / asset;
    return last_write_time(brought, missing) > last_write_time(baked, missing) ? brought : baked;
}

Twitter& Game::twitter() {
    if (!twitter_) {
        twitter_.emplace(Twitter::Needs{clock, network, phone, calendar, random, db, settings.addresses});
    }
    return *twitter_;
}

}  // namespace kestan2
