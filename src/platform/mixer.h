#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/owned.h"
#include "platform/sound_file.h"

namespace kestan2::platform {

// Holds stereo samples under a ceiling below full scale: it turns the level down at once where a peak would
// pass it, and back up over some tens of milliseconds. OpenAL's own limiter lets peaks touch full scale.
class PeakLimiter {
public:
    static constexpr float ceiling = 0.9f;

    explicit PeakLimiter(int rate);
    // Left and right in turn.
    void apply(std::span<float> stereo);

private:
    // The share of the way back to full level that is recovered in one frame.
    float recovery_;
    float gain_ = 1;
};

// An OpenAL context that mixes into memory. Whoever takes the output sets the latency; OpenAL's own output
// has a period that only a configuration file can shorten.
class Mixer {
public:
    // Throws std::runtime_error when OpenAL refuses.
    explicit Mixer(int rate);
    ~Mixer();

    // Makes this the context that the thread's OpenAL calls go to.
    void select() const;
    // Left and right in turn, under the limiter's ceiling. May be called from another thread, but from one
    // at a time.
    void render(std::span<float> stereo);
    // What the gain of a mono sound is multiplied by for it to come out on each side as its stereo copy
    // would, or zero where it would not come out alike on both.
    float monoGain() const { return monoGain_; }
    std::uint64_t rate() const { return rate_; }
    // Frames of output so far. Whatever starts to play now starts at or after `framesRendered`, and a sound
    // cannot have ended before `framesBegun` has passed its length.
    std::uint64_t framesRendered() const { return rendered_; }
    std::uint64_t framesBegun() const { return begun_; }

private:
    float measureMonoGain(int rate);

    PeakLimiter limiter_;
    std::uint64_t rate_;
    Owned<ALCdevice, alcCloseDevice> device_;
    Owned<ALCcontext, alcDestroyContext> context_;
    float monoGain_ = 0;
    std::atomic<std::uint64_t> begun_ = 0;
    std::atomic<std::uint64_t> rendered_ = 0;
};

// Sets a source to play a mono sound in the middle, at the same level whatever the listener's place.
void centre(ALuint source, float monoGain);

// Samples in the mixer's keeping.
class SoundBuffer {
public:
    // Mono samples must be asked for only of a mixer that can play them as stereo.
    SoundBuffer(std::shared_ptr<Mixer> mixer, const Samples& samples, int rate, bool mono = false);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    ALuint name() const { return name_; }
    bool isMono() const { return mono_; }
    const Mixer& mixer() const { return *mixer_; }
    // Played once through, it takes the mixer at least so many frames; resampling may cut it by a few.
    std::uint64_t leastFrames() const { return leastFrames_; }

private:
    std::shared_ptr<Mixer> mixer_;
    bool mono_;
    std::uint64_t leastFrames_ = 0;
    ALuint name_ = 0;
};

}  // namespace kestan2::platform
