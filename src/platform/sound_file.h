#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/owned.h"

namespace kestan2::platform {

// Left and right in turn.
using StereoSamples = std::vector<std::int16_t>;
// One channel, or left and right in turn.
using Samples = std::vector<std::int16_t>;

// An Ogg, CAF or MP3 file that is being read. Mono comes out on both sides at its full level.
class SoundFile {
public:
    // Nothing when the file is missing or is no sound.
    static std::optional<SoundFile> open(const std::filesystem::path& file);

    int rate() const { return info_.samplerate; }
    bool isMono() const { return info_.channels == 1; }
    std::size_t frames() const { return static_cast<std::size_t>(info_.frames); }

    // Fewer frames than asked for mean that the end has come.
    StereoSamples read(std::size_t frames);
    // The same, but mono stays mono.
    Samples readAsIs(std::size_t frames);
    void rewind();

private:
    SoundFile() = default;

    Samples decode(std::size_t frames, int channelsOut);

    Owned<SNDFILE, sf_close> handle_;
    SF_INFO info_{};
};

}  // namespace kestan2::platform
