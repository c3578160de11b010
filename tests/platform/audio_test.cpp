#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "platform/openal_audio.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<float>;

constexpr int rate = LoopbackAudio::rate;
constexpr int caf = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
// 441 Hz: a whole number of waves in any multiple of 100 frames.
constexpr double radiansPerFrame = 2 * std::numbers::pi / 100;

float peak(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

float largestStep(const Samples& stereo) {
    Samples steps;
    for (std::size_t i = 2; i < stereo.size(); ++i) steps.push_back(stereo[i] - stereo[i - 2]);
    return peak(steps);
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override { audio->update(now); }

    std::filesystem::path tone(float level, Millis length, int format = caf, int channels = 1) {
        const auto file = scratch / std::to_string(++fileCount);
        SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
        Samples samples(rate * length.count() / 1000 * channels);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = level * std::sin(static_cast<double>(i / channels) * radiansPerFrame);
        }
        SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
        sf_writef_float(out, samples.data(), std::ssize(samples) / channels);
        sf_close(out);
        return file;
    }

    Samples listen(Millis length, Millis frame = 10ms) {
        Samples heard;
        for (const Millis end = now + length; now < end;) {
            const Samples part = audio->render(rate * frame.count() / 1000);
            heard.insert(heard.end(), part.begin(), part.end());
            audio->update(now += frame);
        }
        return heard;
    }

    float levelAfter(Millis wait) {
        listen(wait);
        return peak(listen(10ms));
    }

    TemporaryFolder scratch;
    int fileCount = 0;
    Millis now = 5s;
    std::unique_ptr<LoopbackAudio> audio = openLoopbackAudio();
};

TEST_F(AudioTest, PlaysEachFormatAtOnceAtItsOwnLevelAndToItsEnd) {
    for (const int format : {caf, ogg, mp3}) {
        for (const auto load : {&Audio::loadSound, &Audio::loadStream}) {
            audio->play((*audio.*load)(tone(0.5f, 1s, format)), {});
            EXPECT_NEAR(peak(listen(10ms)), 0.5, 0.06);
            EXPECT_NEAR(levelAfter(950ms), 0.5, 0.06);
            EXPECT_LT(levelAfter(100ms), 1e-3);
        }
    }
}

// A mono sound is kept as mono, in half the memory, and must still come out as its stereo copy does.
TEST_F(AudioTest, AMonoSoundSoundsAsItsStereoCopy) {
    auto other = openLoopbackAudio();
    other->update(now);
    const Playback playback{.volume = 0.7f, .fadeIn = 300ms};
    const Channel mono = audio->play(audio->loadSound(tone(0.5f, 1s)), playback);
    const Channel stereo = other->play(other->loadSound(tone(0.5f, 1s, caf, 2)), playback);
    float largest = 0, loudest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 50) {
            audio->setVolume(mono, 0.3f);
            other->setVolume(stereo, 0.3f);
        }
        const Samples heard = audio->render(rate / 100), copy = other->render(rate / 100);
        for (std::size_t i = 0; i < heard.size(); ++i)
            largest = std::max(largest, std::abs(heard[i] - copy[i]));
        loudest = std::max(loudest, peak(copy));
        audio->update(now + 10ms * frame);
        other->update(now + 10ms * frame);
    }
    EXPECT_GT(loudest, 0.3f);
    EXPECT_LT(largest, 1e-6f);
}

TEST_F(AudioTest, WhatIsNoSoundIsNull) {
    std::ofstream(scratch / "text.ogg") << "no sound";
    for (const char* name : {"text.ogg", "missing.ogg"}) {
        EXPECT_FALSE(audio->loadSound(scratch / name));
        EXPECT_FALSE(audio->loadStream(scratch / name));
    }
    EXPECT_EQ(audio->play(nullptr, {}), Channel::none);
}

TEST_F(AudioTest, TwentyStackedLoudSoundsDoNotClip) {
    const ClipRef shot = audio->loadSound(tone(0.9f, 500ms));
    for (int i = 0; i < 20; ++i) audio->play(shot, {});
    const Samples heard = listen(400ms);
    // Not even one sample reaches full scale, where a sound card would cut it.
    EXPECT_LT(peak(heard), 0.95);
    EXPECT_GT(peak(heard), 0.7);
    // A wave that was cut off flat would have steep flanks.
    EXPECT_LT(largestStep(heard), 2 * radiansPerFrame);
}

TEST_F(AudioTest, FadesInAndOutAtTheChannelsVolume) {
    const Channel music = audio->play(audio->loadStream(tone(0.8f, 1s)), {.loops = true, .fadeIn = 1s});
    EXPECT_NEAR(levelAfter(500ms), 0.4, 0.03);
    EXPECT_NEAR(levelAfter(600ms), 0.8, 0.03);
    audio->setVolume(music, 0.5f);
    audio->stop(music, 1s);
    EXPECT_NEAR(levelAfter(500ms), 0.2, 0.03);
    EXPECT_LT(levelAfter(600ms), 1e-3);
    audio->setVolume(music, 1);
    EXPECT_LT(levelAfter(50ms), 1e-3);
}

TEST_F(AudioTest, ALoopHasNoSeamEvenWhenFramesStall) {
    for (const auto load : {&Audio::loadSound, &Audio::loadStream}) {
        const Channel loop = audio->play((*audio.*load)(tone(0.5f, 1s)), {.loops = true});
        listen(10ms);
        EXPECT_LT(largestStep(listen(4s, 250ms)), 0.55 * radiansPerFrame);
        listen(3s, 3s);
        EXPECT_NEAR(levelAfter(20ms), 0.5, 0.01) << "it goes on after running dry";
        audio->stop(loop, 0ms);
        EXPECT_LT(levelAfter(20ms), 1e-3);
    }
}

// A stream is decoded ahead in chunks, away from the frames; what comes out is the same as the whole sound.
TEST_F(AudioTest, AStreamSoundsAsTheWholeSoundBothWhenItLoopsAndWhenItEnds) {
    for (const bool loops : {true, false}) {
        auto streamed = openLoopbackAudio(), other = openLoopbackAudio();
        streamed->update(now);
        other->update(now);
        const auto file = tone(0.5f, 1500ms, ogg, 2);
        streamed->play(streamed->loadStream(file), {.loops = loops});
        other->play(other->loadSound(file), {.loops = loops});
        float largest = 0, loudest = 0;
        for (int frame = 0; frame < 250; ++frame) {
            const Samples heard = streamed->render(rate / 60), whole = other->render(rate / 60);
            for (std::size_t i = 0; i < heard.size(); ++i)
                largest = std::max(largest, std::abs(heard[i] - whole[i]));
            if (frame > 200) loudest = std::max(loudest, peak(heard));
            streamed->update(now += 16ms);
            other->update(now);
        }
        EXPECT_LT(largest, 1e-6f) << loops;
        EXPECT_EQ(loudest > 0.4f, loops);
    }
}

// Whatever a worker is decoding for a voice that is let go, neither the voice nor the mixer waits for it.
TEST_F(AudioTest, AStreamStoppedOrLeftWhileItIsDecodedGoesCleanly) {
    const ClipRef music = audio->loadStream(tone(0.5f, 3s, ogg));
    for (int round = 0; round < 20; ++round) {
        const Channel channel = audio->play(music, {.loops = true});
        listen(50ms + 10ms * (round % 4));
        audio->stop(channel, 0ms);
    }
    EXPECT_LT(levelAfter(10ms), 1e-3);
    audio->play(music, {});
    listen(60ms);
    EXPECT_NEAR(peak(listen(10ms)), 0.5, 0.06) << "the worker goes on with the next stream";
    audio.reset();
}

TEST_F(AudioTest, AFloodOfEffectsPushesOutTheOldestButNeverTheMusic) {
    audio->play(audio->loadStream(tone(0.1f, 1s)), {});
    audio->play(audio->loadSound(tone(0.5f, 1s)), {});
    const ClipRef silence = audio->loadSound(tone(0, 1s));
    for (int i = 0; i < 300; ++i) audio->play(silence, {});
    audio->play(audio->loadSound(tone(0.2f, 1s)), {});
    EXPECT_NEAR(levelAfter(20ms), 0.3, 0.01);
}

// A gun that fires on and on always has voices to spare: the oldest shot fades out under the new ones.
TEST_F(AudioTest, AnOldSoundMakesRoomByFadingOutNotByACut) {
    audio->play(audio->loadSound(tone(0.5f, 1s)), {});
    listen(10ms);
    const ClipRef silence = audio->loadSound(tone(0, 1s));
    for (int i = 0; i < 60; ++i) audio->play(silence, {});
    EXPECT_LT(largestStep(listen(100ms)), 2 * radiansPerFrame);
    EXPECT_LT(peak(listen(10ms)), 1e-3);
}

// Sounds and streams that have played to their end free their voices by the next frame, so that no older one
// is faded.
TEST_F(AudioTest, ASoundThatHasEndedTakesNoVoice) {
    for (const auto load : {&Audio::loadSound, &Audio::loadStream}) {
        audio = openLoopbackAudio();
        audio->update(now);
        audio->play(audio->loadSound(tone(0.5f, 3s)), {});
        // Longer than the chunks that a stream is decoded ahead.
        const ClipRef blip = (*audio.*load)(tone(0, 1s));
        for (int i = 0; i < 47; ++i) audio->play(blip, {});
        listen(1010ms);
        audio->play(blip, {});
        EXPECT_NEAR(levelAfter(50ms), 0.5, 0.01);
    }
}

TEST_F(AudioTest, MixersAreIndependentAndClipsOutliveThem) {
    auto other = openLoopbackAudio();
    ClipRef survivor = other->loadSound(tone(0.2f, 1s));
    audio->play(audio->loadSound(tone(0.5f, 1s)), {});
    other->play(survivor, {});
    other.reset();
    survivor.reset();
    EXPECT_NEAR(levelAfter(20ms), 0.5, 0.01);
}

}  // namespace
}  // namespace kestan2
