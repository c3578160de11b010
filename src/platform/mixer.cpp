#include "platform/mixer.h"

#include <algorithm>
#include <stdexcept>

namespace kestan2::platform {

Mixer::Mixer(int rate) : device_(alcLoopbackOpenDeviceSOFT(nullptr)) {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, rate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        ALC_HRTF_SOFT, ALC_FALSE,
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
    // The limiter can overshoot by a rounding error.
    for (float& sample : stereo) sample = std::clamp(sample, -1.f, 1.f);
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
