#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/sdl.h"

namespace kestan2::platform {

// The machine's sound output, which asks for its samples a few milliseconds at a time.
class Speaker {
public:
    // Fills the span with left and right in turn. It is called from a thread of the speaker's.
    using Source = std::function<void(std::span<float>)>;

    // Throws std::runtime_error when there is no sound device.
    Speaker(int rate, Source source);
    ~Speaker();

private:
    static void pull(void* speaker, Uint8* bytes, int length);

    Source source_;
    // Only the speaker's thread reads it.
    bool raised_ = false;
    std::optional<Subsystem> audio_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace kestan2::platform
