#pragma once

#include "engine/particles.h"
#include "mechanics/gun.h"

namespace kestan2::mechanics {

// Flame or smoke from one place on the gun.
struct Puff {
    const ParticleType* type = nullptr;
    Emission emission;
    // In the gun box, unless it rides on the gun.
    Vec2 at;
    // It follows the recoil and lies under the parts. Otherwise it hangs in the air in front of them.
    bool ridesOnGun = false;
    // Otherwise it goes where the muzzle points.
    bool rises = false;
    // It goes out of the back of the gun, as a launcher's back-blast does.
    bool backward = false;
    // Clockwise from straight up, for one that rises: the wind takes it.
    float lean = 0;
    float scale = 1;
    // The player can switch it off.
    bool isSmoke = false;
    // It is given off this long after its cause, and so many times, so far apart.
    Millis after = 0ms;
    int times = 1;
    Millis every = 0ms;
};

// Puffs that are given off together.
class Puffs {
public:
    Puffs(Gun& gun, const std::vector<Puff>& puffs);

    void start(Vec2 shift = {}) const;

private:
    Gun* gun_;
    std::vector<std::pair<Puff, Emitter>> emitters_;
};

}  // namespace kestan2::mechanics
