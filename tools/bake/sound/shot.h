#pragma once

#include "bake/sound/samples.h"

namespace kestan2::bake::sound {

struct Calibre {
    double bore = 9;       // millimetres
    double powder = 0.39;  // grams
    double speed = 360;    // metres a second
};

// What sets one gun's report apart from another's of the same calibre and barrel.
struct Character {
    // Decibels added to the crack and to the thump.
    double snap = 0;
    double punch = 0;
    // Factors on the pitch of the blast and on how long it rolls on.
    double brightness = 1;
    double roll = 1;
};

struct Report {
    Calibre calibre;
    double barrel = 114;  // millimetres
    Character character;
    bool suppressed = false;
};

// What leaves the muzzle, without the action's clatter and without the room.
Samples synthesise(const Report& report, Random& random);

}  // namespace kestan2::bake::sound
