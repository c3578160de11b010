#pragma once

#include "engine/particles.h"

// The kinds of flame and smoke that the guns and the range give off. Each goes the way its emitter points, so
// a preset for right-facing guns (ending in "r") looks like its twin. A flame has its root on its emitter.
namespace kestan2::Globals {

// Muzzle smoke: of pistols and under-barrel launchers, of long guns, and from a muzzle part.
extern const ParticleType Properties1;
extern const ParticleType Properties6, Properties6r;
extern const ParticleType Properties4, Properties4r;
// A rocket launcher's blast at either end, and the cloud that hangs at its muzzle.
extern const ParticleType Properties1g, Properties1g2;
// The smoke grenade.
extern const ParticleType PropertiesSG;
// The trail of a fired case, and the wisps from a port or an open breech.
extern const ParticleType Properties3, Properties8;

// Muzzle fire: of pistols, the burst pistol, long guns, the burst rifle, launchers, shotguns, and from a
// muzzle part.
extern const ParticleType Properties2, Properties2t;
extern const ParticleType Properties2m, Properties2mr, Properties2br;
extern const ParticleType Properties2g, Properties7;
extern const ParticleType Properties5, Properties5r;

// The range: smoke from the player's barrel, dust off a wall (from single shots and automatic fire), a target
// hit.
extern const ParticleType PropertiesRange1;
extern const ParticleType PropertiesRangeHit1, PropertiesRangeHit1s, PropertiesRangeHit2;

}  // namespace kestan2::Globals
