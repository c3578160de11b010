#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/millis.h"

namespace kestan2 {

// A sound that is ready to be played. What is playing keeps it alive to its end.
class Clip {
public:
    virtual ~Clip() = default;
};

using ClipRef = std::shared_ptr<const Clip>;

// Names one playing of a clip. It is never given out again, so it is safe to hold after the sound has ended.
enum class Channel : std::uint64_t { none };

struct Playback {
    float volume = 1;
    bool loops = false;
    Millis fadeIn{0};
    // Asks for the machine's low-latency player of short sounds. On a desktop the one mixer is that as well.
    bool asEventSound = false;
};

class Audio {
public:
    virtual ~Audio() = default;

    // A short sound, held decoded. Null when the file is missing or is no sound.
    virtual ClipRef loadSound(const std::filesystem::path& file) = 0;
    // Music, decoded as it plays; each playing starts at the beginning.
    virtual ClipRef loadStream(const std::filesystem::path& file) = 0;

    // A null clip plays nothing.
    virtual Channel play(const ClipRef& clip, const Playback& playback) = 0;
    virtual void stop(Channel channel, Millis fadeOut) = 0;
    virtual void setVolume(Channel channel, float volume) = 0;

    // Feeds the streams and advances the fades. Called once a frame.
    virtual void update(Millis now) = 0;
};

}  // namespace kestan2
