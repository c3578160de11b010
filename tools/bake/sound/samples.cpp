#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>

namespace kestan2::bake::sound {

std::size_t samplesIn(double ms) {
    return static_cast<std::size_t>(std::lround(std::max(ms, 0.0) * sampleRate / 1000));
}

double fromDecibels(double level) {
    return std::pow(10, level / 20);
}

Random seededBy(std::string_view name) {
    std::uint64_t seed = 0;
    for (const unsigned char letter : name) seed = Random(seed + letter).bits();
    return Random(seed);
}

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double rmsOf(std::span<const float> samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

double loudestRms(std::span<const float> samples, double ms) {
    const std::size_t window = samplesIn(ms);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

Samples withPeak(Samples samples, double level) {
    if (const double peak = peakOf(samples); peak > 0) amplify(samples, fromDecibels(level) / peak);
    return samples;
}

void mix(Samples& into, const Samples& added, double atMs, double gain) {
    const std::size_t start = samplesIn(atMs);
    into.resize(std::max(into.size(), start + added.size()));
    for (std::size_t i = 0; i < added.size(); ++i) into[start + i] += added[i] * static_cast<float>(gain);
}

void saturate(Samples& samples, double drive) {
    samples = withPeak(std::move(samples), drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

Samples trimmed(Samples samples) {
    const double peak = peakOf(samples);
    if (peak == 0) return Samples(samplesIn(100));
    const auto above = [peak](double level) {
        return [floor = peak * fromDecibels(level)](float sample) { return std::abs(sample) > floor; };
    };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), above(-64)).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, above(-46)));

    const std::size_t fade = samples.size() / 8;
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    // A lossy codec smears an attack backwards. This much room keeps the smear off the first sample.
    samples.insert(samples.begin(), samplesIn(2), 0);
    return samples;
}

}  // namespace kestan2::bake::sound
