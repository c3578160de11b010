#pragma once

#include <cstddef>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "engine/random.h"

// The synthesiser counts time in milliseconds, pitch in hertz and level in decibels below full scale.
namespace kestan2::bake::sound {

constexpr int sampleRate = 44100;
constexpr double fullTurn = 2 * std::numbers::pi;

// One channel of sound.
using Samples = std::vector<float>;

std::size_t samplesIn(double ms);
constexpr double msAt(std::size_t sample) {
    return static_cast<double>(sample) * 1000 / sampleRate;
}
double fromDecibels(double level);

// Chance that depends on a name alone, so that a sound stays the same when its neighbours are edited.
Random seededBy(std::string_view name);

double peakOf(std::span<const float> samples);
double rmsOf(std::span<const float> samples);
// The RMS of the loudest stretch of that length: nearer than the peak to how loud a sound seems.
double loudestRms(std::span<const float> samples, double ms);

void amplify(Samples& samples, double gain);
// Silence stays silence.
Samples withPeak(Samples samples, double level);
// `into` grows to hold what is added.
void mix(Samples& into, const Samples& added, double atMs = 0, double gain = 1);
// Pushes the peak `drive` decibels into a soft limit, which makes a transient denser, as a microphone does.
void saturate(Samples& samples, double drive);
// Cuts what cannot be heard from both ends, and brings both ends to zero.
Samples trimmed(Samples samples);

}  // namespace kestan2::bake::sound
