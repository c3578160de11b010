#pragma once

#include "mechanics/gun_definition.h"

// What the shoulder-fired rocket launchers have in common.
namespace kestan2::armoury {

using namespace mechanics;

// Where the blast of a shot shows, in the gun box: flame and smoke out of the muzzle, and the back-blast out
// of the rear end, pointing the other way.
struct BlastPlaces {
    Vec2 fire;
    Vec2 smoke;
    Vec2 back;
};

// The report and the blast, which show whatever the smoke setting, and the flash that runs off with the
// rocket.
Muzzle rocketBlast(const BlastPlaces& places);

// The kick of a rocket leaving, the settling, and the return.
Recoil launcherRecoil(Stance kick, float settlesAt);

// The help guide has only the trigger to point at, and rests while the next rocket comes in.
Help triggerHelp(Vec2 trigger);

}  // namespace kestan2::armoury
