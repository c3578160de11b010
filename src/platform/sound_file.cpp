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
    return decode(frames, 2);
}

Samples SoundFile::readAsIs(std::size_t frames) {
    return decode(frames, info_.channels);
}

Samples SoundFile::decode(std::size_t frames, int channelsOut) {
    // A lossy codec overshoots full scale, which would wrap round if it were read as integers.
    const auto whole = [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * 32767);
    };
    const auto channels = static_cast<std::size_t>(info_.channels);
    const auto out = static_cast<std::size_t>(channelsOut);
    std::vector<float> decoded(frames * channels);
    const sf_count_t count = sf_readf_float(handle_.get(), decoded.data(), static_cast<sf_count_t>(frames));
    Samples samples(out * std::max<sf_count_t>(count, 0));
    for (std::size_t frame = 0; frame < samples.size() / out; ++frame) {
        samples[out * frame] = whole(decoded[frame * channels]);
        if (out == 2) samples[2 * frame + 1] = whole(decoded[frame * channels + channels - 1]);
    }
    return samples;
}

void SoundFile::rewind() {
    sf_seek(handle_.get(), 0, SEEK_SET);
}

}  // namespace kestan2::platform
