#include "ui/sound.h"

#include <fmt/core.h>

#include <utility>

#include "engine/log.h"

namespace kestan2 {
namespace {

// In the order of `SharedSound`.
constexpr std::array<std::string_view, sharedSoundCount> sharedNames{
    "btn_click",      "btn_click2",   "btn_click3",   "getpp",          "start",
    "zoom_out",       "zoom_in",      "help1",        "help2",          "help3",
    "silent",         "gun_prot",     "other_fire01", "other_fire02",   "other_fire03",
    "other_fire04",   "other_fire05", "other_fire06", "hitsomething01", "hitsomething02",
    "hitsomething03", "range_amb01",  "range_amb02",  "range_amb03",    "range_amb04"};

// In the order of `Music`. The lottery and the profile share a file, but start and stop apart.
constexpr std::array trackNames{"kestan03", "kestan01", "kestan02", "kestan04",
                                "kestan05", "kestan05", "kestan00"};

}  // namespace

Sound::Sound(Audio& audio, std::filesystem::path resources, const Device& device, const BuildFlags& flags,
             NativeModule* library)
    : audio_(audio),
      resources_(std::move(resources)),
      extension_(device.isiPhone() ? "caf" : "ogg"),
      eventSounds_(device.isAndroid() || (!device.isiPhone() && !flags.main_force_sound)),
      pool_(flags.main_check_sound ? nullptr : library) {
    for (std::size_t index = 0; index < tracks_.size(); ++index) {
        const std::string path = fmt::format("shared/music/{}.mp3", trackNames.at(index));
        tracks_[index].stream = reportIfMissing(audio_.loadStream(resources_ / path), path);
    }
    for (std::size_t index = 0; index < shared_.size(); ++index) {
        shared_[index] = loadSound(fmt::format("shared/sounds/{}", sharedNames[index]));
    }
}

void Sound::playAudio(Music music) {
    Track& track = tracks_.at(static_cast<std::size_t>(music));
    if (track.channel == Channel::none) {
        track.channel = audio_.play(track.stream, {.loops = true, .fadeIn = 500ms});
    }
}

void Sound::stopAudio(Music music, Millis fadeOut) {
    Track& track = tracks_.at(static_cast<std::size_t>(music));
    if (track.channel != Channel::none) audio_.stop(std::exchange(track.channel, Channel::none), fadeOut);
}

ClipRef Sound::loadSound(std::string_view name) {
    const std::string path = fmt::format("{}.{}", name, extension_);
    return reportIfMissing(audio_.loadSound(resources_ / path), path);
}

Channel Sound::playSound(const ClipRef& clip, const Playback& playback) {
    return audio_.play(clip, playback);
}

Channel Sound::playSound(SharedSound sound, Playback playback) {
    const bool ofInterface = sound <= soundStart;
    playback.asEventSound = ofInterface && eventSounds_;
    return playSound(shared_.at(sound), playback);
}

void Sound::startEventSound() {
    if (pool_) pool_->startEventSound();
}

ClipRef Sound::loadLocalSound(std::string_view gunId, std::string_view stem) {
    const std::string path = fmt::format("guns_sounds/{0}/{1}/{2}.{0}", extension_, gunId, stem);
    const std::filesystem::path file = resources_ / path;
    return reportIfMissing(pool_ ? pool_->newEventSound(file) : audio_.loadSound(file), path);
}

ClipRef Sound::loadGunSound(std::string_view gunId, std::string_view stem) {
    return loadSound(fmt::format("guns_sounds/{0}/{1}/{2}", extension_, gunId, stem));
}

void Sound::stopSound(Channel channel, Millis fadeOut) {
    if (channel != Channel::none) audio_.stop(channel, fadeOut);
}

void Sound::playLocalSound(const ClipRef& clip) {
    if (pool_) return pool_->playEventSound(clip);
    playSound(clip, {.asEventSound = eventSounds_});
}

void Sound::releaseEventSound() {
    if (pool_) pool_->releaseEventSound();
}

ClipRef Sound::reportIfMissing(ClipRef clip, const std::string& path) {
    if (!clip && missing_.insert(path).second) logLine("Missing sound: " + path);
    return clip;
}

}  // namespace kestan2
