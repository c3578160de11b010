#pragma once

#include <functional>
#include <mutex>

#include "platform/openal_audio.h"
#include "platform/speaker.h"

namespace kestan2::bench {

// The game's mixer and speaker, with a stopwatch that runs from the moment that a shot is due until the
// device is handed its first samples.
class ShotTimer final : public Audio {
public:
    // Tells how long ago the game's present moment was due.
    std::function<Millis()> lag;

    // For each shot since the last call, how long after it was due its sound reached the device, and of that
    // how long it took the game to hand it to the mixer.
    struct Delays {
        std::vector<double> toDevice;
        std::vector<double> toMixer;
    };
    Delays takeDelays();
    // The loudest sample handed to the device since the last call.
    float takePeak();

    ClipRef loadSound(const std::filesystem::path& file) override;
    ClipRef loadStream(const std::filesystem::path& file) override { return mixer_->loadStream(file); }
    Channel play(const ClipRef& clip, const Playback& playback) override;
    void stop(Channel channel, Millis fadeOut) override { mixer_->stop(channel, fadeOut); }
    void setVolume(Channel channel, float volume) override { mixer_->setVolume(channel, volume); }
    void update(Millis now) override { mixer_->update(now); }

private:
    void fill(std::span<float> stereo);

    std::unique_ptr<LoopbackAudio> mixer_ = openLoopbackAudio();
    ClipRef shot_;
    std::mutex mutex_;
    struct Waiting {
        double due;
        double played;
    };
    // The shots that have yet to be mixed.
    std::vector<Waiting> waiting_;
    Delays delays_;
    float peak_ = 0;
    platform::Speaker speaker_{LoopbackAudio::rate, [this](std::span<float> stereo) { fill(stereo); }};
};

}  // namespace kestan2::bench
