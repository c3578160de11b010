#pragma once

#include <string_view>

#include "bake/sound/samples.h"

namespace kestan2::bake::sound {

// Rises for `attack`, then sinks towards `sustain` with the time constant `decay`. After `hold` it dies with
// the time constant `release`. Without a `hold` it runs until the decay has died away.
struct Envelope {
    double attack = 0.3;
    double decay = 100;
    double sustain = 0;
    double hold = 0;
    double release = 20;

    double length() const;
    double at(double ms) const;
};

enum class Wave { sine, saw, square };

struct Tone : Envelope {
    Wave wave = Wave::sine;
    double hz = 0;
    double ratio = 1;
    // The pitch starts at `bend` times its own and settles with the time constant `bendTime`.
    double bend = 1;
    double bendTime = 20;
    // In cents. It sets in as the note is held.
    double vibrato = 0;
    // A second sine at `fmRatio` times the pitch shakes the phase by `fmDepth` radians: bells and tines.
    double fmRatio = 1;
    double fmDepth = 0;
    double fmDecay = 200;
    // So many copies, spread over `detune` cents to either side.
    int unison = 1;
    double detune = 0;
    // A low-pass filter that starts `sweep` octaves above `cutoff` and settles there.
    double cutoff = 18000;
    double sweep = 0;
    double sweepTime = 100;
    double q = 0.7;
};

// A band of noise around `hz`, which glides to `to` if that is given.
struct Noise : Envelope {
    double hz = 1000;
    double to = 0;
    double q = 0.7;
    // From 0 to 1: how unevenly it comes, as cloth, gravel and wind do; and how many times a second.
    double flutter = 0;
    double flutterHz = 60;
};

Samples synthesise(const Tone& tone, Random& random);
Samples synthesise(const Noise& noise, Random& random);

// The pitch of a note such as "A4", "F#2" or "Bb5". Throws std::runtime_error on anything else.
double pitchOf(std::string_view note);

}  // namespace kestan2::bake::sound
