#include "bake/sound/oscillators.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/filter.h"

namespace kestan2::bake::sound {
namespace {

// After this many time constants a decay is 65 dB down.
constexpr double diedAway = 7.5;
// Pitch and filters move slowly, so they are worked out once in this many samples.
constexpr std::size_t controlStep = 8;

// A sawtooth whose jump is rounded over two samples, which keeps it from aliasing. It falls, so that its
// fundamental is in phase with a sine that is layered with it.
double saw(double phase, double step) {
    const double ramp = 1 - 2 * phase;
    if (phase < step) return ramp - std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp + std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

double waveAt(Wave wave, double turns, double step) {
    const auto phase = [](double value) { return value - std::floor(value); };
    if (wave == Wave::sine) return std::sin(fullTurn * turns);
    const double falling = saw(phase(turns), step);
    return wave == Wave::saw ? falling : falling - saw(phase(turns + 0.5), step);
}

double pitchAt(const Tone& tone, double ms) {
    const double vibrato = tone.vibrato * std::min(1.0, ms / 500) * std::sin(fullTurn * ms / 190);
    const double bend = 1 + (tone.bend - 1) * std::exp(-ms / tone.bendTime);
    return tone.hz * tone.ratio * bend * std::exp2(vibrato / 1200);
}

void addOscillator(Samples& samples, const Tone& tone, double cents, double turns) {
    const double stepPerHz = std::exp2(cents / 1200) / sampleRate;
    double step = 0;
    double depth = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % controlStep == 0) {
            step = pitchAt(tone, msAt(i)) * stepPerHz;
            depth = tone.fmDepth * std::exp(-msAt(i) / tone.fmDecay) / fullTurn;
        }
        const double shake = depth > 0 ? depth * std::sin(fullTurn * turns * tone.fmRatio) : 0;
        samples[i] += static_cast<float>(waveAt(tone.wave, turns + shake, step));
        turns += step;
    }
}

}  // namespace

double Envelope::length() const {
    const double natural = attack + diedAway * decay;
    if (hold == 0) return natural;
    const double released = hold + diedAway * release;
    return sustain > 0 ? released : std::min(natural, released);
}

double Envelope::at(double ms) const {
    const double level = ms < attack ? std::sin(fullTurn / 4 * ms / attack)
                                     : sustain + (1 - sustain) * std::exp((attack - ms) / decay);
    return hold > 0 && ms > hold ? level * std::exp((hold - ms) / release) : level;
}

Samples synthesise(const Tone& tone, Random& random) {
    Samples samples(samplesIn(tone.length()));
    if (tone.unison == 1) {
        addOscillator(samples, tone, 0, 0);
    } else {
        for (int copy = 0; copy < tone.unison; ++copy) {
            addOscillator(samples, tone, tone.detune * (2.0 * copy / (tone.unison - 1) - 1), random.real());
        }
    }
    Filter filter(Pass::low, tone.cutoff, tone.q);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % controlStep == 0) {
            filter.tune(tone.cutoff * std::exp2(tone.sweep * std::exp(-msAt(i) / tone.sweepTime)));
        }
        samples[i] = filter(samples[i]) * static_cast<float>(tone.at(msAt(i)));
    }
    return samples;
}

Samples synthesise(const Noise& noise, Random& random) {
    Samples samples(samplesIn(noise.length()));
    const double glide = noise.to > 0 ? noise.to / noise.hz : 1;
    const double glideTime = noise.hold > 0 ? noise.hold : noise.attack + 2 * noise.decay;
    const std::size_t gustLength = samplesIn(1000 / noise.flutterHz);
    // Two filters in a row: one alone lets so much treble by that every band hisses.
    Filter first(Pass::band, noise.hz, noise.q);
    Filter second = first;
    Filter smooth(Pass::low, noise.flutterHz, 0.5);
    double gust = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % controlStep == 0) {
            const double hz = noise.hz * std::pow(glide, std::min(1.0, msAt(i) / glideTime));
            first.tune(hz);
            second.tune(hz);
        }
        if (i % gustLength == 0) gust = std::pow(random.real(), 2);
        const double level = noise.at(msAt(i)) * (1 - noise.flutter + noise.flutter * 2 * smooth(gust));
        samples[i] = second(first(random.real(-1, 1))) * static_cast<float>(level);
    }
    return samples;
}

double pitchOf(std::string_view note) {
    constexpr std::string_view scale = "C D EF G A B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    if ((note.size() != 2 && !sharp && !flat) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '9') {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", note));
    }
    const int semitone = static_cast<int>(scale.find(note[0])) + int{sharp} - int{flat};
    return 440 * std::exp2(note.back() - '4' + (semitone - 9) / 12.0);
}

}  // namespace kestan2::bake::sound
