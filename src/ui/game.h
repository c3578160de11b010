#pragma once

#include <cstdint>
#include <functional>

#include "catalogue/language.h"
#include "engine/calendar.h"
#include "engine/directories.h"
#include "engine/native_module.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "online/cmdsync.h"
#include "online/libupdata/updata.h"
#include "online/rewards.h"
#include "online/server.h"
#include "online/twitter.h"
#include "store/db.h"
#include "ui/settings.h"
#include "ui/sound.h"
#include "ui/utils.h"

namespace kestan2 {

// The machine that the game runs on. What the references name must outlive the game.
struct Machine {
    Graphics& graphics;
    Audio& audio;
    Network& network;
    Phone& phone;
    NativeModule& nativeModule;
    const Calendar& calendar;
    Directories directories;
    Device device;
    std::uint64_t seed = 0;
    // Whether this copy still has its saves to itself, where another copy could take them over; asked before
    // each write to the store. None where nothing else can.
    std::function<bool()> holdsSaves;
};

// Everything that lives as long as the app. Every scene and window is handed it.
struct Game : Machine {
    // Throws when the store cannot be opened.
    Game(const Machine& machine, Settings settings, SceneFactory createScene);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // For steps and callbacks that outlive a scene.
    Scope scope() const { return stage.root().scope(); }

    Language language() const { return config.lang; }
    std::string text(const Localised& words) const { return words.in(language()); }
    // "shared/images/" + the language + "/" + `file`.
    std::string localImage(std::string_view file) const;
    // Takes over what the store holds of the player's settings.
    void reloadConfig();
    // Starts a screen's music if the player wants music.
    void playMusic(Music music);

    // The base directory of the gun images that an expansion has brought.
    const std::filesystem::path& dataFilepath() const;
    // The file behind an asset's name. An expansion's image counts while it is newer than the baked one.
    std::filesystem::path locate(std::string_view asset) const;

    // Made at its first use, because without a key it greets the player with an alert.
    Twitter& twitter();

    const Settings settings;
    // The native module where the platform and the build flags use it, else null.
    NativeModule* const library;
    Random random;
    Clock clock;
    Db db;
    Server server;
    Rewards rewards;
    Cmdsync cmdsync;
    Sound sound;
    Stage stage;
    SceneManager scenes;
    Utils utils;
    // The exit event comes after the scene has been left.
    Signal<SystemEvent> systemEvents;
    libupdata::Updata updata;
    // Owns the one listener that pays install rewards, which a late answer may start after the title is gone.
    Lifetime installRewards{clock};

    // The player's settings as last read. The settings panel's changes arrive when it closes.
    ConfigRow config;
    Page page = Page::main;
    int gunlistNowPage = 1;
    // How often the title has been built since launch.
    int topCount = 0;
    // The first-run tutorial is known to be done.
    bool isTutorial = false;
    // The sharing dialog is open, so the gun and the overlay take no touches.
    bool is_share = false;

private:
    std::optional<Twitter> twitter_;
};

}  // namespace kestan2
