#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sndfile.hh>

#include "bake/sound/filter.h"
#include "bake/sound/oscillators.h"
#include "bake/sound/sound_jobs.h"
#include "bake/workshop.h"

namespace kestan2::bake::sound {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The first channel, decoded as the game decodes it.
Samples decode(const fs::path& file, int channels = 1) {
    SndfileHandle handle(file.string());
    EXPECT_EQ(handle.samplerate(), sampleRate) << file;
    EXPECT_EQ(handle.channels(), channels) << file;
    Samples all(static_cast<std::size_t>(handle.frames() * handle.channels()));
    all.resize(static_cast<std::size_t>(handle.read(all.data(), std::ssize(all))));
    Samples first;
    for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(channels)) first.push_back(all[i]);
    return first;
}

double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

double loudness(const Samples& samples) {
    return decibels(loudestRms(samples, 100));
}

// The level of each octave against the whole.
std::vector<double> timbre(const Samples& samples) {
    std::vector<double> levels;
    for (double hz = 80; hz < 12000; hz *= 2) {
        levels.push_back(decibels(rmsOf(filtered(samples, Pass::band, hz, 3)) / rmsOf(samples)));
    }
    return levels;
}

void expectClean(const fs::path& file) {
    SCOPED_TRACE(file);
    const Samples samples = decode(file);
    ASSERT_GT(samples.size(), samplesIn(50));
    const double peak = peakOf(samples);
    EXPECT_LT(peak, 0.95);
    EXPECT_LT(std::abs(samples.front()), 0.01);
    EXPECT_LT(std::abs(samples.back()), 0.001);
    if (file.stem() == "silent") return;
    EXPECT_GT(peak, 0.02);
    EXPECT_GT(peakOf(std::span(samples).first(samplesIn(10))), peak / 300) << "starts late";
}

void expectBalanced(const fs::path& gun) {
    SCOPED_TRACE(gun);
    const Samples shot = decode(gun / "fire.caf");
    for (const fs::path& file : filesUnder(gun, ".caf")) {
        if (file.stem() == "fire" || file.stem() == "gl_fire") continue;
        EXPECT_GT(loudness(shot) - loudness(decode(file)), file.stem() == "fire_silence" ? 4 : 6) << file;
    }
    // At 900 rounds a minute, each round still stands out from what is left of those before it.
    Samples burst;
    for (int round = 0; round < 12; ++round) mix(burst, shot, round * 67);
    const auto rmsAt = [&](double ms) {
        return rmsOf(std::span(burst).subspan(samplesIn(ms), samplesIn(20)));
    };
    if (testing::Value(gun.filename(),
                       testing::AnyOf("g18c", "m93r", "m4a1", "m16a4", "hk416", "acr", "scarl"))) {
        EXPECT_GT(decibels(rmsAt(11 * 67 + 2) / rmsAt(11 * 67 - 20)), 3);
    }
}

class Sounds : public Workshop {
protected:
    // Bakes those of the game's own recipes that give files of this kind.
    void bakeGame(const std::string& extension) const {
        std::vector<Job> jobs = soundJobs(KESTAN2_SOURCES, assets);
        std::erase_if(jobs, [&](const Job& job) { return job.outputs.front().extension() != extension; });
        EXPECT_THAT(run(jobs).errors, ElementsAre());
    }

    RunReport bakeShared(const std::string& recipe) const {
        write("sounds/shared.json",
              R"({"pieces": {"loop": {"use": "loop"}}, "sounds": {"ping": )" + recipe + "}}");
        return run(soundJobs(sources, assets));
    }
};

TEST_F(Sounds, EffectsAreCleanAndBalancedAndEveryGunHasItsOwnVoice) {
    bakeGame(".ogg");
    for (const char* extension : {".ogg", ".caf"}) {
        std::ranges::for_each(filesUnder(assets, extension), expectClean);
    }

    std::map<fs::path, std::vector<double>> heard;
    for (const fs::path& gun : fs::directory_iterator(assets / "guns_sounds/caf")) {
        expectBalanced(gun);
        const std::vector<double> own = timbre(decode(gun / "fire.caf"));
        for (const auto& [other, theirs] : heard) {
            const auto near = [](double a, double b) { return std::abs(a - b) < 1; };
            EXPECT_FALSE(std::ranges::equal(own, theirs, near)) << gun << " sounds like " << other;
        }
        heard[gun] = own;
    }
    EXPECT_GE(heard.size(), 18U);
}

TEST_F(Sounds, MusicLoopsWithoutGapOrClickOnceDecoded) {
    bakeGame(".mp3");
    const std::vector<fs::path> tracks = filesUnder(assets, ".mp3");
    EXPECT_EQ(tracks.size(), 6U);
    for (const fs::path& file : tracks) {
        SCOPED_TRACE(file);
        const Samples loop = decode(file, 2);
        ASSERT_GE(loop.size(), samplesIn(20'000));
        EXPECT_LT(peakOf(loop), 0.5);
        // An encoder's padding would show as silence at one end.
        EXPECT_GT(rmsOf(std::span(loop).first(samplesIn(3))), rmsOf(loop) / 10);
        EXPECT_GT(rmsOf(std::span(loop).last(samplesIn(3))), rmsOf(loop) / 10);
        EXPECT_LT(std::abs(loop.front() - loop.back()), 0.015);
    }
}

TEST_F(Sounds, ARecipeAlwaysGivesTheSameSamples) {
    const auto bakeAfresh = [&] {
        fs::remove_all(assets);
        EXPECT_EQ(bakeShared(R"({"level": -6, "noise": {"decay": 20}})").baked, 1);
        return decode(assets / "shared/sounds/ping.caf");
    };
    EXPECT_EQ(bakeAfresh(), bakeAfresh());
}

TEST_F(Sounds, AFaultyRecipeIsNamed) {
    for (const auto& [recipe, complaint] : std::map<std::string, std::string>{
             {R"({"noise": {"decya": 20}})", "decya"},
             {R"({"use": "nothing"})", "nothing"},
             {R"({"use": "loop"})", "uses itself"},
             {R"({"tone": {}, "note": "H4"})", "H4"},
             {R"({"level": -3})", "no source"},
         }) {
        EXPECT_THAT(bakeShared(recipe).errors,
                    ElementsAre(AllOf(HasSubstr("shared.json, ping"), HasSubstr(complaint))));
    }
}

TEST(Notes, AreInEqualTemperament) {
    EXPECT_NEAR(pitchOf("A4"), 440, 0.01);
    EXPECT_NEAR(pitchOf("F#2"), 92.5, 0.01);
    EXPECT_NEAR(pitchOf("Bb5"), 932.33, 0.01);
}

}  // namespace
}  // namespace kestan2::bake::sound
