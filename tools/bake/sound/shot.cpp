#include "bake/sound/shot.h"

#include <cmath>

#include "bake/sound/filter.h"
#include "bake/sound/oscillators.h"

namespace kestan2::bake::sound {
namespace {

constexpr double speedOfSound = 343;

// The gas that leaves the muzzle, measured against that of a service pistol in 9 mm.
struct Gas {
    // More powder and a wider bore make a larger cloud: deeper and longer.
    double size;
    // A short, narrow barrel lets the gas out at a higher pressure: brighter and harder.
    double sharpness;
};

Gas gasOf(const Report& report) {
    const auto pressure = [](const Report& of) {
        return of.calibre.powder / (of.calibre.bore * of.calibre.bore * of.barrel);
    };
    const Report usual;
    return {.size = std::pow(report.calibre.powder / usual.calibre.powder, 0.3) *
                    std::sqrt(report.calibre.bore / usual.calibre.bore),
            .sharpness = std::pow(pressure(report) / pressure(usual), 0.25) * report.character.brightness};
}

// The shock front: a jump in pressure that falls through zero into a longer, weaker suction.
Samples shockFront(double positivePhase) {
    Samples samples(samplesIn(12 * positivePhase));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double age = msAt(i) / positivePhase;
        samples[i] = static_cast<float>((1 - age) * std::exp(-age));
    }
    return samples;
}

// The N-shaped wave of a supersonic bullet, with the fizz that follows it.
Samples crack(const Calibre& calibre, Random& random) {
    Samples samples = withPeak(synthesise(Noise{{.attack = 0.05, .decay = 1.6}, 5500, 0, 0.4}, random), 0);
    if (calibre.speed < speedOfSound) return samples;
    const std::size_t length = samplesIn(0.04 * calibre.bore);
    for (std::size_t i = 0; i < length; ++i) {
        samples[i] += 1 - 2 * static_cast<float>(i) / static_cast<float>(length);
    }
    return samples;
}

// Turbulence in half-octave bands, strongest around `centre`. Treble dies first. Each band strays a little in
// level and length, which is much of what the ear knows a gun by.
Samples turbulence(double centre, double attack, double decay, Random& random) {
    Samples samples;
    for (double hz = 125; hz < 17000; hz *= std::numbers::sqrt2) {
        const double octaves = std::log2(hz / centre);
        const double level =
            (octaves < 0 ? 2.5 : -3.2) * octaves - 0.3 * octaves * octaves + random.real(-3, 3);
        const double bandDecay = decay * std::pow(std::max(hz, 300.0) / 1000, -0.3) * random.real(0.8, 1.25);
        const Samples band =
            synthesise(Noise{{.attack = attack, .decay = bandDecay}, hz, 0, 1.6, 0.35, 140}, random);
        mix(samples, band, 0, fromDecibels(level) / loudestRms(band, bandDecay));
    }
    return samples;
}

// Two or three falling cycles that are felt more than heard. It is over before the next round of a burst,
// for overlapping bass is what turns automatic fire into mud.
Samples thump(const Gas& gas, Random& random) {
    Tone tone{{.attack = 0.6, .decay = 21 * std::sqrt(gas.size)}};
    tone.hz = 88 / std::pow(gas.size, 0.7);
    tone.bend = 3.2;
    tone.bendTime = 9;
    return synthesise(tone, random);
}

Samples openReport(const Report& report, const Gas& gas, Random& random) {
    const Character& character = report.character;
    const double centre = 900 * gas.sharpness / gas.size;
    Samples blast;
    mix(blast, withPeak(shockFront(0.7 * gas.size), -2));
    mix(blast, withPeak(turbulence(centre, 0.2, 21 * std::pow(gas.size * character.roll, 0.6), random), 0));
    mix(blast, withPeak(thump(gas, random), -8 + character.punch));
    // The ground answers a few milliseconds later.
    mix(blast, filtered(blast, Pass::low, 3500), random.real(5, 8), 0.3);
    saturate(blast, 9 + 2 * gas.sharpness);

    const double rollLevel = -12 + 6 * std::log2(character.roll);
    const double roll = 105 * std::sqrt(gas.size) * character.roll;
    Samples samples =
        filtered(withPeak(turbulence(centre * 0.8, 14, roll, random), rollLevel), Pass::high, 170);
    mix(samples, blast, 0.4);
    mix(samples, withPeak(crack(report.calibre, random), -6 + 3 * std::log2(gas.sharpness) + character.snap));
    return samples;
}

// The baffles let the gas out slowly: a dull pop and a breath, under whatever crack the bullet makes itself.
Samples suppressedReport(const Report& report, const Gas& gas, Random& random) {
    const double centre = 620 * gas.sharpness / gas.size;
    Samples samples = withPeak(filtered(turbulence(centre, 1, 11 * gas.size, random), Pass::low, 2600), 0);
    mix(samples, withPeak(thump(gas, random), -10 + report.character.punch));
    const Noise breath{{.attack = 2, .decay = 30 * gas.size}, 4200 * gas.sharpness, 1500, 0.9};
    mix(samples, withPeak(synthesise(breath, random), -8));
    mix(samples, withPeak(crack(report.calibre, random), report.calibre.speed > 2 * speedOfSound ? -1 : -10));
    return samples;
}

}  // namespace

Samples synthesise(const Report& report, Random& random) {
    const Gas gas = gasOf(report);
    return report.suppressed ? suppressedReport(report, gas, random) : openReport(report, gas, random);
}

}  // namespace kestan2::bake::sound
