#pragma once

#include <deque>

#include "engine/audio.h"
#include "platform/mixer.h"
#include "platform/workers.h"

namespace kestan2::platform {

// One playing of a sound or a stream. Its mixer must be selected for every call, the destructor included.
class Voice {
public:
    Voice(std::shared_ptr<const SoundBuffer> sound, const Playback& playback);
    // A stream is decoded on the workers ahead of need; they must outlive the voice.
    Voice(std::shared_ptr<Mixer> mixer, SoundFile stream, Workers& workers, const Playback& playback);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Music and loops would be missed; the tail of an old shot is not.
    bool isExpendable() const { return !stream_ && !loops_; }
    bool isFading() const { return slope_ < 0; }

    void setVolume(float volume);
    void fadeOut(Millis time);
    // False once there is nothing more to hear.
    bool advance(Millis elapsed);

private:
    explicit Voice(const Playback& playback);

    void applyGain();
    bool isPlaying() const;
    void feed();
    void enqueue(const std::vector<StereoSamples>& chunks);

    ALuint source_ = 0;
    bool loops_;
    float volume_;
    // Makes up for the level at which a mono sound is spread over both sides.
    float monoGain_ = 1;
    // The share of the volume that a fade lets through, and its change in a millisecond.
    float level_;
    float slope_;

    // A sound plays on at least until the mixer has begun this frame; until then it is not asked.
    const Mixer* sounding_ = nullptr;
    std::uint64_t playsUntil_ = 0;

    std::shared_ptr<Mixer> mixer_;
    // Read by one at a time: by a worker while chunks are being decoded, otherwise by the voice.
    std::shared_ptr<SoundFile> stream_;
    Workers* workers_ = nullptr;
    std::shared_ptr<Job<std::vector<StereoSamples>>> decoding_;
    std::size_t chunksAsked_ = 0;
    bool hasEnded_ = false;
    std::deque<std::shared_ptr<const SoundBuffer>> queued_;
};

}  // namespace kestan2::platform
