#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/native_module.h"
#include "engine/phone.h"
#include "ui/settings.h"

namespace kestan2 {

// The sounds that every screen has.
// clang-format off
enum SharedSound {
    soundBtnClick, soundBtnClick2, soundBtnClick3, soundGetPP, soundStart,
    soundZoom_out, soundZoom_in, soundHelp, soundHelp2, soundHelp3, soundSilent, soundGunProt,
    soundOtherfire01, soundOtherfire02, soundOtherfire03, soundOtherfire04, soundOtherfire05, soundOtherfire06,
    soundHitSomething1, soundHitSomething2, soundHitSomething3,
    soundOtherAmb01, soundOtherAmb02, soundOtherAmb03, soundOtherAmb04,
    sharedSoundCount
};
// clang-format on

// One looping track for each group of screens.
enum class Music { shop, top, gunlist, updater, gacha, profile, range, count };

class Sound {
public:
    // `library` is null where there is no native module.
    Sound(Audio& audio, std::filesystem::path resources, const Device& device, const BuildFlags& flags,
          NativeModule* library);

    // Fades the track in from its beginning, unless it is playing. Whether music is wanted at all is the
    // caller's decision.
    void playAudio(Music music);
    void stopAudio(Music music, Millis fadeOut = 0ms);

    // `name` is a path in the resources, without the platform's extension. Null, and one line on the console,
    // when there is no such sound.
    ClipRef loadSound(std::string_view name);
    Channel playSound(const ClipRef& clip, const Playback& playback = {});
    Channel playSound(SharedSound sound, Playback playback = {});

    // A gun's own sounds. A scene loads them between `startEventSound` and `releaseEventSound`.
    void startEventSound();
    ClipRef loadLocalSound(std::string_view gunId, std::string_view stem);
    void playLocalSound(const ClipRef& clip);
    void releaseEventSound();
    // One of a gun's sounds as plain audio, for playing on a channel that can be stopped.
    ClipRef loadGunSound(std::string_view gunId, std::string_view stem);
    void stopSound(Channel channel, Millis fadeOut = Millis{0});

    const std::set<std::string>& missingSounds() const { return missing_; }

private:
    struct Track {
        ClipRef stream;
        Channel channel = Channel::none;
    };

    ClipRef reportIfMissing(ClipRef clip, const std::string& path);

    Audio& audio_;
    std::filesystem::path resources_;
    std::string extension_;
    // Whether the interface's sounds, and a gun's where there is no pool, are played as event sounds.
    bool eventSounds_;
    // Plays the guns' sounds, unless it is null.
    NativeModule* pool_;
    std::set<std::string> missing_;
    std::array<Track, static_cast<std::size_t>(Music::count)> tracks_;
    std::array<ClipRef, sharedSoundCount> shared_;
};

}  // namespace kestan2
