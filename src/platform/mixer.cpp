#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace kestan2::platform {

PeakLimiter::PeakLimiter(int rate)
    // Most of the way back in 50 ms.
    : recovery_(1 - std::exp(-1.f / (0.05f * static_cast<float>(rate)))) {}

void PeakLimiter::apply(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        const float allowed = peak > ceiling ? ceiling / peak : 1;
        gain_ = std::min(allowed, gain_ + (1 - gain_) * recovery_);
        stereo[i] *= gain_;
        stereo[i + 1] *= gain_;
    }
}

Mixer::Mixer(int rate) : limiter_(rate), rate_(rate), device_(alcLoopbackOpenDeviceSOFT(nullptr)) {
    // No voice goes through an effect, so none needs sends for one, and each of the hundreds that the
    // context makes ahead is smaller without them.
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, rate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_MAX_AUXILIARY_SENDS, 0,
        0};
    // clang-format on
    if (device_) context_.reset(alcCreateContext(device_.get(), attributes));
    if (!context_) throw std::runtime_error("OpenAL gives no mixer");
    monoGain_ = measureMonoGain(rate);
}

// Plays a short mono sound before anything else, reads it where it has passed the limiter's delay, and
// flushes it out of the mixer.
float Mixer::measureMonoGain(int rate) {
    select();
    constexpr int frames = 4096;
    constexpr std::int16_t half = 1 << 14;
    const std::vector<std::int16_t> samples(frames, half);
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), frames * sizeof(half), rate);
    alGenSources(1, &source);
    centre(source, 1);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
    std::vector<float> stereo(2 * frames);
    alcRenderSamplesSOFT(device_.get(), stereo.data(), frames);
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    std::vector<float> quiet(2 * frames);
    alcRenderSamplesSOFT(device_.get(), quiet.data(), static_cast<ALCsizei>(quiet.size() / 2));

    const float left = stereo[2 * frames - 2], right = stereo[2 * frames - 1];
    return left == right && left > 0 ? 0.5f / left : 0;
}

void centre(ALuint source, float monoGain) {
    // As every voice has it, so that the level measured is the one that a voice gets.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcef(source, AL_MAX_GAIN, monoGain);
}

Mixer::~Mixer() {
    alcSetThreadContext(nullptr);
}

void Mixer::select() const {
    alcSetThreadContext(context_.get());
}

void Mixer::render(std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    begun_ += frames;
    alcRenderSamplesSOFT(device_.get(), stereo.data(), static_cast<ALCsizei>(frames));
    rendered_ += frames;
    limiter_.apply(stereo);
}

SoundBuffer::SoundBuffer(std::shared_ptr<Mixer> mixer, const Samples& samples, int rate, bool mono)
    : mixer_(std::move(mixer)), mono_(mono) {
    // Well inside what the resampler can take off the end of a sound whose rate is not the mixer's.
    constexpr std::uint64_t resamplingSlack = 256;
    const std::uint64_t frames = samples.size() / (mono ? 1 : 2);
    const std::uint64_t atMixerRate = frames * mixer_->rate() / static_cast<std::uint64_t>(rate);
    leastFrames_ = atMixerRate > resamplingSlack ? atMixerRate - resamplingSlack : 0;
    mixer_->select();
    alGenBuffers(1, &name_);
    alBufferData(name_, mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), rate);
}

SoundBuffer::~SoundBuffer() {
    mixer_->select();
    alDeleteBuffers(1, &name_);
}

}  // namespace kestan2::platform
