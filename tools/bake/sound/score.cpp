#include "bake/sound/score.h"

#include <cmath>
#include <iterator>
#include <map>
#include <sstream>

#include "bake/sound/fields.h"
#include "bake/sound/oscillators.h"
#include "bake/sound/recipe.h"

namespace kestan2::bake::sound {
namespace {

// The RMS of every track, which keeps the music under the guns and the screens equally loud.
constexpr double trackLevel = -27;
constexpr int beatsPerBar = 4;
// A note is played in this many slightly different ways, in turn, so that a row of them is not mechanical.
constexpr std::size_t takes = 3;

using Words = std::vector<std::string>;

struct Score {
    double tempo = 120;
    // The share of a sixteenth by which every second one comes late.
    double swing = 0;
    // One for each bar, lowest note first.
    Words chords;

    double msAtBar(double bar) const {
        const double sixteenths = bar * 16;
        const bool offbeat = std::abs(std::fmod(sixteenths, 2) - 1) < 1e-6;
        return (sixteenths + (offbeat ? swing : 0)) / 16 * beatsPerBar * 60000 / tempo;
    }
    std::size_t length() const { return samplesIn(msAtBar(static_cast<double>(chords.size()))); }
};

struct Part {
    std::string play;
    // How loud the part is at its loudest, against the others.
    double level = 0;
    double pan = 0;
    // Plays another take on each side.
    bool wide = false;
    // The shares that go to the hall and to the echo.
    double hall = 0;
    double echo = 0;
    std::map<std::string, std::string> patterns;
    std::string order;
};

// A step of a pattern that sounds. Times are in bars.
struct Step {
    std::string text;
    double start;
    double end;
};

Words wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Part readPart(const Json& json) {
    Part part;
    Fields fields(json);
    fields("play", part.play)("level", part.level)("pan", part.pan)("wide", part.wide);
    fields("hall", part.hall)("echo", part.echo)("patterns", part.patterns)("order", part.order).done();
    return part;
}

void addBar(std::vector<Step>& steps, const Words& words, std::size_t bar) {
    const auto timeOf = [&](std::size_t step) {
        return static_cast<double>(bar) + static_cast<double>(step) / static_cast<double>(words.size());
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-" && !steps.empty()) {
            steps.back().end = timeOf(i + 1);
        } else if (words[i] != ".") {
            steps.push_back({words[i], timeOf(i), timeOf(i + 1)});
        }
    }
}

std::vector<Step> stepsOf(const Part& part, const Score& score) {
    std::vector<Step> steps;
    std::size_t bar = 0;
    for (const std::string& name : wordsOf(part.order)) {
        if (name != "." && !part.patterns.contains(name)) {
            throw std::runtime_error("no pattern \"" + name + "\"");
        }
        std::istringstream bars(name == "." ? name : part.patterns.at(name));
        for (std::string text; std::getline(bars, text, '|');) addBar(steps, wordsOf(text), bar++);
    }
    if (bar != score.chords.size()) {
        throw std::runtime_error("the " + part.play + " plays " + std::to_string(bar) + " bars of " +
                                 std::to_string(score.chords.size()));
    }
    return steps;
}

std::vector<double> pitchesOf(std::string text, const Words& chord) {
    std::erase(text, '?');
    const double octave = std::erase(text, '\'') > 0 ? 2 : 1;
    if (text == "x") return {Note().hz};
    std::vector<double> pitches;
    for (std::size_t i = 0; i < chord.size(); ++i) {
        if (text == std::to_string(i + 1) || (text == "*" && i > 0)) {
            pitches.push_back(pitchOf(chord[i]) * octave);
        }
    }
    return pitches.empty() ? std::vector{pitchOf(text) * octave} : pitches;
}

// Adds `added` to a loop from `start` on, going round as often as it takes.
void mixRound(Samples& loop, const Samples& added, std::size_t start, double gain) {
    std::size_t at = start % loop.size();
    for (const float sample : added) {
        loop[at] += sample * static_cast<float>(gain);
        if (++at == loop.size()) at = 0;
    }
}

Stereo silence(const Score& score) {
    return {Samples(score.length()), Samples(score.length())};
}

Stereo play(const Json& book, const Part& part, const Score& score) {
    Random random = seededBy(part.play + part.order);
    std::map<std::pair<Note, std::size_t>, Samples> played;
    const auto take = [&](Note note, std::size_t turn) -> const Samples& {
        const auto [found, isNew] = played.try_emplace({note, turn % takes});
        if (isNew) found->second = renderNote(book, part.play, note, random);
        return found->second;
    };

    Stereo loop = silence(score);
    std::size_t turn = 0;
    for (const Step& step : stepsOf(part, score)) {
        const double start = score.msAtBar(step.start);
        const double length = std::round(0.92 * (score.msAtBar(step.end) - start));
        const double touch = (step.text.ends_with('?') ? 0.45 : 1) * random.real(0.9, 1);
        for (const double hz :
             pitchesOf(step.text, wordsOf(score.chords[static_cast<std::size_t>(step.start)]))) {
            mixRound(loop[0], take({hz, length}, turn), samplesIn(start), touch * std::sqrt(1 - part.pan));
            mixRound(loop[1], take({hz, length}, turn + (part.wide ? 1 : 0)), samplesIn(start),
                     touch * std::sqrt(1 + part.pan));
        }
        ++turn;
    }
    const double loudness = std::hypot(loudestRms(loop[0], 300), loudestRms(loop[1], 300));
    if (loudness == 0) throw std::runtime_error("the " + part.play + " plays no note");
    for (Samples& side : loop) amplify(side, fromDecibels(part.level) / loudness);
    return loop;
}

// Repeats at every dotted eighth, from side to side.
void addEcho(Stereo& track, const Samples& sent, const Score& score) {
    const std::size_t gap = samplesIn(0.75 * 60000 / score.tempo);
    for (std::size_t repeat = 1; repeat <= 5; ++repeat) {
        mixRound(track[repeat % 2], sent, repeat * gap, std::pow(0.5, repeat - 1));
    }
}

}  // namespace

Stereo renderScore(const Json& book) {
    Score score;
    Json parts;
    Fields fields(book.at("score"));
    fields("tempo", score.tempo)("swing", score.swing)("chords", score.chords)("parts", parts).done();
    if (score.chords.empty() || parts.empty()) throw std::runtime_error("a score needs chords and parts");

    Stereo track = silence(score);
    Samples toHall;
    Samples toEcho;
    for (const Json& json : parts) {
        const Part part = readPart(json);
        const Stereo loop = play(book, part, score);
        for (std::size_t side = 0; side < loop.size(); ++side) {
            mix(track[side], loop[side]);
            mix(toHall, loop[side], 0, part.hall / 2);
            mix(toEcho, loop[side], 0, part.echo / 2);
        }
    }
    addEcho(track, toEcho, score);
    Random random = seededBy("hall");
    for (Samples& side : track) mixRound(side, renderRoom(book, "hall", toHall, random), 0, 1);

    const double rms = std::hypot(rmsOf(track[0]), rmsOf(track[1])) / std::numbers::sqrt2;
    for (Samples& side : track) amplify(side, fromDecibels(trackLevel) / rms);
    return track;
}

}  // namespace kestan2::bake::sound
