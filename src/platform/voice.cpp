#include "platform/voice.h"

#include <algorithm>

namespace kestan2::platform {
namespace {

// A stream is decoded about 0.7 s ahead, and so plays on through a stall of the frames.
constexpr std::size_t chunkFrames = 2048;
constexpr std::size_t chunksAhead = 16;
// With fewer chunks than this ahead, the frame no longer waits for the worker, which may be busy with other
// sounds: even then over half a second is left for a stall.
constexpr std::size_t chunksShort = chunksAhead * 3 / 4;

using Chunks = std::vector<StereoSamples>;

// Fewer chunks than asked for mean that the stream has ended; one that loops starts again instead.
Chunks readChunks(SoundFile& stream, bool loops, std::size_t count) {
    Chunks chunks;
    while (chunks.size() < count) {
        StereoSamples samples = stream.read(chunkFrames);
        if (samples.empty() && loops) {
            stream.rewind();
            samples = stream.read(chunkFrames);
        }
        if (samples.empty()) break;
        chunks.push_back(std::move(samples));
    }
    return chunks;
}

}  // namespace

Voice::Voice(const Playback& playback)
    : loops_(playback.loops),
      volume_(playback.volume),
      level_(playback.fadeIn > Millis{0} ? 0 : 1),
      slope_(playback.fadeIn > Millis{0} ? 1.f / playback.fadeIn.count() : 0) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    applyGain();
}

Voice::Voice(std::shared_ptr<const SoundBuffer> sound, const Playback& playback) : Voice(playback) {
    if (sound->isMono()) {
        monoGain_ = sound->mixer().monoGain();
        centre(source_, monoGain_);
        applyGain();
    }
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound->name()));
    alSourcei(source_, AL_LOOPING, loops_);
    sounding_ = &sound->mixer();
    playsUntil_ = sounding_->framesRendered() + sound->leastFrames();
    alSourcePlay(source_);
    queued_.push_back(std::move(sound));
}

Voice::Voice(std::shared_ptr<Mixer> mixer, SoundFile stream, Workers& workers, const Playback& playback)
    : Voice(playback) {
    mixer_ = std::move(mixer);
    stream_ = std::make_shared<SoundFile>(std::move(stream));
    workers_ = &workers;
    feed();
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
}

void Voice::setVolume(float volume) {
    volume_ = volume;
    applyGain();
}

void Voice::fadeOut(Millis time) {
    // The slope is below zero even for a voice that has yet to be heard, and no later fade prolongs an
    // earlier one.
    slope_ = std::min(slope_, -std::max(level_, 1e-3f) / time.count());
}

bool Voice::advance(Millis elapsed) {
    if (slope_ != 0) {
        level_ = std::clamp(level_ + slope_ * elapsed.count(), 0.f, 1.f);
        if (slope_ < 0 && level_ == 0) return false;
        if (slope_ > 0 && level_ == 1) slope_ = 0;
        applyGain();
    }
    if (stream_) feed();
    if (sounding_ && sounding_->framesBegun() < playsUntil_) return true;
    return isPlaying() || (stream_ && !queued_.empty());
}

void Voice::applyGain() {
    alSourcef(source_, AL_GAIN, std::clamp(volume_, 0.f, 1.f) * level_ * monoGain_);
}

bool Voice::isPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Voice::feed() {
    // Asked first, so that a source that has run dry is restarted only with a queue of fresh chunks.
    const bool hasRunDry = !isPlaying();
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (ALuint name = 0; played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &name);
        queued_.pop_front();
    }
    // A worker decodes the next chunks while those ahead play. With few ahead (the first chunks, those after
    // a stall, or while the worker is late) they are decoded at once, as they are needed.
    const bool isShort = hasRunDry || queued_.size() < chunksShort;
    if (decoding_ && (isShort || decoding_->isDone())) {
        const Chunks& chunks = decoding_->result();
        hasEnded_ = chunks.size() < chunksAsked_;
        enqueue(chunks);
        decoding_.reset();
    }
    if (!decoding_ && !hasEnded_ && queued_.size() < chunksAhead) {
        chunksAsked_ = chunksAhead - queued_.size();
        if (isShort) {
            const Chunks chunks = readChunks(*stream_, loops_, chunksAsked_);
            hasEnded_ = chunks.size() < chunksAsked_;
            enqueue(chunks);
        } else {
            decoding_ = workers_->start([stream = stream_, loops = loops_, count = chunksAsked_] {
                return readChunks(*stream, loops, count);
            });
        }
    }
    if (hasRunDry && !queued_.empty()) alSourcePlay(source_);
}

void Voice::enqueue(const Chunks& chunks) {
    for (const StereoSamples& samples : chunks) {
        queued_.push_back(std::make_shared<SoundBuffer>(mixer_, samples, stream_->rate()));
        const ALuint name = queued_.back()->name();
        alSourceQueueBuffers(source_, 1, &name);
    }
}

}  // namespace kestan2::platform
