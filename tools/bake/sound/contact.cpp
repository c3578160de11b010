#include "bake/sound/contact.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/filter.h"

namespace kestan2::bake::sound {
namespace {

void addRinging(Samples& into, const Samples& force, double hz, double ring, double gain) {
    const double angle = fullTurn * hz / sampleRate;
    const double radius = std::exp(-msAt(1) / ring);
    const double feedback = 2 * radius * std::cos(angle);
    const double drive = gain * std::sin(angle);
    double last = 0;
    double beforeLast = 0;
    for (std::size_t i = 0; i < std::min(into.size(), force.size() + samplesIn(9 * ring)); ++i) {
        const double push = i < force.size() ? force[i] * drive : 0;
        const double value = push + feedback * last - radius * radius * beforeLast;
        beforeLast = last;
        last = value;
        into[i] += static_cast<float>(value);
    }
}

// From 0 to 1, at a place from 0 to 1 along the stroke.
double speedAt(const Scrape& scrape, double place) {
    const double slope = place < scrape.fastest ? place / scrape.fastest : (1 - place) / (1 - scrape.fastest);
    return std::sin(fullTurn / 4 * slope);
}

// Loose parts bind and come free by turns, so the pressure between them comes in uneven surges.
Samples pressureOver(std::size_t length, Random& random) {
    Samples pressure(length);
    double level = 0.6;
    double target = level;
    std::size_t nextChange = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (i == nextChange) {
            target = target > 0.5 ? random.real(0.15, 0.45) : random.real(0.55, 1);
            nextChange += samplesIn(random.real(7, 38));
        }
        level += (target - level) * msAt(1) / 3;
        pressure[i] = static_cast<float>(level);
    }
    return pressure;
}

// The far end of a part answers each touch a moment later. As the touch moves along, that moment shortens
// and the colour of the sound glides upwards, which is what tells sliding from hissing.
Samples withTravellingEcho(const Samples& force) {
    Samples sound = force;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double delay = std::lerp(0.75, 0.36, msAt(i) / msAt(sound.size())) / msAt(1);
        const auto whole = static_cast<std::size_t>(delay);
        if (i <= whole) continue;
        const auto part = static_cast<float>(delay - std::floor(delay));
        sound[i] += 0.68f * std::lerp(sound[i - whole], sound[i - whole - 1], part);
    }
    return sound;
}

}  // namespace

Resonator::Resonator(const Body& body, double size, Random random) : body_(body) {
    body_.lowest /= size;
    body_.highest = std::min(body.highest / std::sqrt(size), 18000.0);
    for (int i = 0; i < body.partials; ++i) {
        // Partials crowd together towards the top, as they do in any solid.
        const double place = std::pow((i + random.real(0, i == 0 ? 0.1 : 0.9)) / body.partials, 0.8);
        const double ratio = std::pow(body_.highest / body_.lowest, place);
        partials_.push_back({.hz = body_.lowest * ratio,
                             .ring = body.ring * std::pow(ratio, -0.4) * random.real(0.45, 1.2),
                             .gain = random.real(0.3, 1) * std::pow(ratio, -0.25)});
        if (body.split > 0) {
            Partial twin = partials_.back();
            twin.hz *= 1 + body.split * random.real(0.3, 1);
            partials_.push_back(twin);
        }
    }
}

Samples Resonator::excite(const Samples& force, Random& random) const {
    Samples ringing(force.size() + samplesIn(9 * body_.ring));
    for (const Partial& partial : partials_) {
        const double side = random.real() < 0.5 ? -1 : 1;
        addRinging(ringing, force, partial.hz, partial.ring, partial.gain * side * random.real(0.5, 1));
    }
    Samples dense = force;
    dense.resize(ringing.size());
    dense = filtered(filtered(std::move(dense), Pass::high, body_.lowest), Pass::low, body_.highest * 0.8);

    Samples sound;
    mix(sound, withPeak(std::move(ringing), 0), 0, 1 - body_.noise);
    mix(sound, withPeak(std::move(dense), 0), 0, body_.noise);
    return sound;
}

Samples forceOf(const Strike& strike, Random& random) {
    Samples force(samplesIn(8 * strike.chatter + 6 * strike.contact + 1));
    for (std::size_t i = 0; i < force.size(); ++i) {
        force[i] = static_cast<float>(0.3 * random.real(-1, 1) * std::exp(-msAt(i) / strike.chatter));
    }
    // The blow itself, then ever weaker rebounds.
    double at = 0;
    for (const double rebound : {1.0, 0.5, 0.25}) {
        force[samplesIn(at)] += static_cast<float>(rebound);
        at += strike.chatter * random.real(0.7, 1.8);
    }
    return filtered(std::move(force), Pass::low, 700 / strike.contact, 0.6);
}

Samples forceOf(const Scrape& scrape, Random& random) {
    Samples force = pressureOver(samplesIn(scrape.length), random);
    double untilBurr = 0;
    double burr = 0;
    for (std::size_t i = 0; i < force.size(); ++i) {
        const double speed = speedAt(scrape, msAt(i) / scrape.length);
        untilBurr -= (0.3 + 0.7 * speed) * scrape.grain / sampleRate;
        if (untilBurr <= 0) {
            untilBurr = random.real(0.5, 1.5);
            // Most burrs are slight; a few catch hard enough to be heard singly.
            burr = 0.15 + std::pow(random.real(), 5);
        }
        burr *= 0.96;
        force[i] *= static_cast<float>(speed * (0.06 + burr) * random.real(-1, 1));
    }
    return withTravellingEcho(force);
}

}  // namespace kestan2::bake::sound
