#include "bake/sound/room.h"

#include <cmath>

#include "bake/sound/filter.h"

namespace kestan2::bake::sound {
namespace {

// Reflections arrive one by one at first, and run together after this long.
constexpr double mergingTime = 45;

void addEchoes(Samples& response, const Room& room, Random& random) {
    for (int echo = 0; echo < room.echoes; ++echo) {
        const double at = room.length * (0.07 + 0.5 * (echo + random.real(0, 0.6)) / room.echoes);
        const double spread = 8 + at / 14;
        const double height = random.real(1.2, 2.2);
        for (std::size_t i = samplesIn(at); i < response.size(); ++i) {
            const double age = (msAt(i) - at) / spread;
            response[i] *= static_cast<float>(1 + height * std::exp(-age) * (1 - std::exp(-8 * age)));
        }
    }
}

Samples impulseResponse(const Room& room, Random& random) {
    Samples response(samplesIn(room.length));
    Filter air(Pass::low, room.lowpass, 0.6);
    for (std::size_t i = 0; i < response.size(); ++i) {
        const double age = msAt(i) / room.length;
        const double density = std::min(1.0, 0.02 + std::pow(msAt(i) / mergingTime, 2));
        const double reflection = random.real() < density ? random.real(-1, 1) / std::sqrt(density) : 0;
        air.tune(room.lowpass / (1 + 6 * age));
        response[i] = air(reflection * fromDecibels(-60 * age));
    }
    addEchoes(response, room, random);
    return filtered(std::move(response), Pass::high, room.highpass);
}

}  // namespace

Samples reverberation(const Samples& dry, const Room& room, Random& random) {
    if (peakOf(dry) == 0) return {};
    const Samples wet = convolved(dry, impulseResponse(room, random));
    const auto strength = [](const Samples& samples) { return rmsOf(samples) * std::sqrt(samples.size()); };
    Samples delayed;
    mix(delayed, wet, room.delay, fromDecibels(room.level) * strength(dry) / strength(wet));
    return delayed;
}

}  // namespace kestan2::bake::sound
