#include "platform/sound_file.h"

#include <algorithm>

namespace kestan2::platform {

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& file) {
    SoundFile sound;
    sound.handle_.reset(sf_open(file.c_str(), SFM_READ, &sound.info_));
    if (!sound.handle_ || sound.info_.frames <= 0 || sound.info_.channels > 2) return std::nullopt;
    return sound;
}

StereoSamples SoundFile::read(std::size_t frames) {
    // A lossy codec overshoots full scale, which would wrap round if it were read as integers.
    const auto whole = [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * 32767);
    };
    const auto channels = static_cast<std::size_t>(info_.channels);
    std::vector<float> decoded(frames * channels);
    const sf_count_t count = sf_readf_float(handle_.get(), decoded.data(), static_cast<sf_count_t>(frames));
    StereoSamples samples(2 * std::max<sf_count_t>(count, 0));
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        samples[2 * frame] = whole(decoded[frame * channels]);
        samples[2 * frame + 1] = whole(decoded[frame * channels + channels - 1]);
    }
    return samples;
}

void SoundFile::rewind() {
    sf_seek(handle_.get(), 0, SEEK_SET);
}

}  // namespace kestan2::platform
