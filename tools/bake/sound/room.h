#pragma once

#include "bake/sound/samples.h"

namespace kestan2::bake::sound {

// The place in which a sound is heard.
struct Room {
    // The time that the reverberation takes to fall by 60 dB.
    double length = 300;
    // The energy of the reverberation against that of the sound itself.
    double level = -16;
    // The time to the nearest wall and back.
    double delay = 6;
    // The band that the walls give back at first. Its top sinks as the air takes the treble.
    double highpass = 200;
    double lowpass = 7000;
    // Far walls and hillsides, each of which answers with a swell of its own.
    int echoes = 0;
};

// The room's answer alone, without the sound that caused it.
Samples reverberation(const Samples& dry, const Room& room, Random& random);

}  // namespace kestan2::bake::sound
