#include "bench/shot_timer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bench/gauges.h"

namespace kestan2::bench {

ShotTimer::Delays ShotTimer::takeDelays() {
    const std::lock_guard lock(mutex_);
    return std::exchange(delays_, {});
}

float ShotTimer::takePeak() {
    const std::lock_guard lock(mutex_);
    return std::exchange(peak_, 0.f);
}

ClipRef ShotTimer::loadSound(const std::filesystem::path& file) {
    ClipRef clip = mixer_->loadSound(file);
    if (file.stem() == "fire") shot_ = clip;
    return clip;
}

Channel ShotTimer::play(const ClipRef& clip, const Playback& playback) {
    // The lag is rounded down to whole milliseconds, so one more errs against the game.
    const double due = wallTime() - static_cast<double>((lag ? lag() + 1ms : 0ms).count());
    const Channel channel = mixer_->play(clip, playback);
    const double played = wallTime();
    const std::lock_guard lock(mutex_);
    if (clip == shot_) waiting_.push_back({due, played});
    return channel;
}

void ShotTimer::fill(std::span<float> stereo) {
    std::unique_lock lock(mutex_);
    const std::vector<Waiting> mixed = std::exchange(waiting_, {});
    lock.unlock();
    std::ranges::copy(mixer_->render(stereo.size() / 2), stereo.begin());
    float loudest = 0;
    for (const float sample : stereo) loudest = std::max(loudest, std::abs(sample));
    lock.lock();
    peak_ = std::max(peak_, loudest);
    for (const auto& [due, played] : mixed) {
        delays_.toDevice.push_back(wallTime() - due);
        delays_.toMixer.push_back(played - due);
    }
}

}  // namespace kestan2::bench
