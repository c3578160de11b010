#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

Mixer::Mixer(int rate) : limiter_(rate), device_(alcLoopbackOpenDeviceSOFT(nullptr)) {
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
}

Mixer::~Mixer() {
    alcSetThreadContext(nullptr);
}

void Mixer::select() const {
    alcSetThreadContext(context_.get());
}

void Mixer::render(std::span<float> stereo) {
    alcRenderSamplesSOFT(device_.get(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
    limiter_.apply(stereo);
}

SoundBuffer::SoundBuffer(std::shared_ptr<Mixer> mixer, const StereoSamples& samples, int rate)
    : mixer_(std::move(mixer)) {
    mixer_->select();
    alGenBuffers(1, &name_);
    alBufferData(name_, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), rate);
}

SoundBuffer::~SoundBuffer() {
    mixer_->select();
    alDeleteBuffers(1, &name_);
}

}  // namespace kestan2::platform
