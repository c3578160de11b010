#include "platform/openal_audio.h"

#include <fmt/core.h>

#include <deque>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/log.h"
#include "platform/cache.h"
#include "platform/speaker.h"
#include "platform/voice.h"
#include "platform/workers.h"

namespace kestan2 {
namespace {

using namespace platform;

// Beyond so many voices, the oldest that may go fades out for each new one; only when even the fading ones
// fill every source is one cut off.
constexpr std::size_t mostVoices = 48;
constexpr std::size_t mostSources = 128;
constexpr Millis makingRoom{30};
// Two minutes. A damaged header may claim any length.
constexpr std::size_t longestSound = std::size_t{120} * LoopbackAudio::rate;

// A short sound. A worker decodes it, and the first call of `buffer` hands it to the mixer.
class SoundClip final : public Clip {
public:
    // A mono file stays mono where the mixer can play it as its stereo copy, in half the memory.
    SoundClip(SoundFile file, Workers& workers, bool mixesMono)
        : rate_(file.rate()),
          frames_(std::min(file.frames(), longestSound)),
          mono_(mixesMono && file.isMono()),
          decoding_(workers.start([file = std::move(file), frames = frames_, mono = mono_]() mutable {
              return mono ? file.readAsIs(frames) : file.read(frames);
          })) {}

    std::size_t bytes() const { return frames_ * (mono_ ? 1 : 2) * sizeof(Samples::value_type); }
    bool isDecoded() const { return !decoding_ || decoding_->isDone(); }

    std::shared_ptr<const SoundBuffer> buffer(const std::shared_ptr<Mixer>& mixer) const {
        if (const auto decoding = std::move(decoding_)) {
            buffer_ = std::make_shared<SoundBuffer>(mixer, decoding->result(), rate_, mono_);
        }
        return buffer_;
    }

private:
    int rate_;
    std::size_t frames_;
    bool mono_;
    mutable std::shared_ptr<Job<Samples>> decoding_;
    mutable std::shared_ptr<const SoundBuffer> buffer_;
};

struct StreamClip final : Clip {
    explicit StreamClip(std::filesystem::path file) : file(std::move(file)) {}

    std::filesystem::path file;
};

class OpenAlAudio final : public LoopbackAudio {
public:
    ~OpenAlAudio() override { mixer_->select(); }

    void connectSpeaker() {
        speaker_.emplace(rate, [mixer = mixer_](std::span<float> stereo) { mixer->render(stereo); });
    }

    ClipRef loadSound(const std::filesystem::path& file) override {
        const auto key = versionKey(file);
        if (!key) return nullptr;
        return sounds_.get(*key, [&]() -> std::shared_ptr<SoundClip> {
            auto sound = SoundFile::open(file);
            if (!sound) return nullptr;
            return arriving_.emplace_back(
                std::make_shared<SoundClip>(std::move(*sound), decoder_, mixer_->monoGain() > 0));
        });
    }

    ClipRef loadStream(const std::filesystem::path& file) override {
        return SoundFile::open(file) ? std::make_shared<StreamClip>(file) : nullptr;
    }

    Channel play(const ClipRef& clip, const Playback& playback) override {
        if (!clip || !makeRoom()) return Channel::none;
        const Channel channel{++playCount_};
        if (const auto* sound = dynamic_cast<const SoundClip*>(clip.get())) {
            voices().try_emplace(channel, sound->buffer(mixer_), playback);
        } else if (auto stream = SoundFile::open(dynamic_cast<const StreamClip&>(*clip).file)) {
            voices().try_emplace(channel, mixer_, std::move(*stream), decoder_, playback);
        }
        return channel;
    }

    void stop(Channel channel, Millis fadeOut) override {
        if (fadeOut <= Millis{0}) {
            voices().erase(channel);
        } else if (voices().contains(channel)) {
            voices().at(channel).fadeOut(fadeOut);
        }
    }

    void setVolume(Channel channel, float volume) override {
        if (voices().contains(channel)) voices().at(channel).setVolume(volume);
    }

    void update(Millis now) override {
        // Done ahead, this does not hold up a sound's first playing.
        for (; !arriving_.empty() && arriving_.front()->isDecoded(); arriving_.pop_front()) {
            arriving_.front()->buffer(mixer_);
        }
        const Millis elapsed = now - std::exchange(lastUpdate_, now).value_or(now);
        for (auto voice = voices().begin(); voice != voices_.end();) {
            voice = voice->second.advance(elapsed) ? std::next(voice) : voices_.erase(voice);
        }
    }

    std::vector<float> render(std::size_t frames) override {
        std::vector<float> stereo(2 * frames);
        mixer_->render(stereo);
        return stereo;
    }

private:
    // Oldest first, and with their mixer selected.
    std::map<Channel, Voice>& voices() {
        mixer_->select();
        return voices_;
    }

    bool makeRoom() {
        const auto heard = [](const auto& entry) { return !entry.second.isFading(); };
        if (static_cast<std::size_t>(std::ranges::count_if(voices_, heard)) >= mostVoices) {
            const auto oldest = std::ranges::find_if(
                voices_, [&](const auto& entry) { return heard(entry) && entry.second.isExpendable(); });
            if (oldest != voices_.end()) voices().at(oldest->first).fadeOut(makingRoom);
        }
        if (voices_.size() < mostSources) return true;
        const auto oldest =
            std::ranges::find_if(voices_, [](const auto& entry) { return entry.second.isExpendable(); });
        if (oldest == voices_.end()) return false;
        voices().erase(oldest);
        return true;
    }

    std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>(rate);
    Workers decoder_{1};
    // About the sounds of the last gun or two, so that going back to one does not decode them again while
    // those of guns left long ago make way.
    Cache<SoundClip> sounds_{2 << 20};
    // Sounds that the mixer has yet to be handed, in the order of their decoding.
    std::deque<std::shared_ptr<SoundClip>> arriving_;
    std::map<Channel, Voice> voices_;
    std::uint64_t playCount_ = 0;
    std::optional<Millis> lastUpdate_;
    std::optional<Speaker> speaker_;
};

// It still tells a missing file from one that is there.
class SilentAudio final : public Audio {
public:
    ClipRef loadSound(const std::filesystem::path& file) override {
        return versionKey(file) ? std::make_shared<Clip>() : nullptr;
    }
    ClipRef loadStream(const std::filesystem::path& file) override { return loadSound(file); }
    Channel play(const ClipRef&, const Playback&) override { return Channel::none; }
    void stop(Channel, Millis) override {}
    void setVolume(Channel, float) override {}
    void update(Millis) override {}
};

}  // namespace

std::unique_ptr<Audio> openAudio() {
    try {
        auto audio = std::make_unique<OpenAlAudio>();
        audio->connectSpeaker();
        return audio;
    } catch (const std::runtime_error& error) {
        logLine(fmt::format("{}: playing without sound", error.what()));
        return std::make_unique<SilentAudio>();
    }
}

std::unique_ptr<LoopbackAudio> openLoopbackAudio() {
    return std::make_unique<OpenAlAudio>();
}

}  // namespace kestan2
