#pragma once

#include "mechanics/puff.h"

namespace kestan2::mechanics {

// What a shot sounds and looks like.
struct Muzzle {
    struct Report {
        std::optional<Fitted> when;
        std::string sound = "fire";
        bool flashes = true;
        std::vector<Puff> puffs;
    };

    // The light of the shot on the backdrop. It is the part "background_fire".
    struct Flash {
        std::string picture = "shared/images/background_fire.png";
        Vec2 at{-100, 240};
        Millis time = 60ms;
        // Then it runs off so far along the screen as it fades, as the light of a rocket does.
        float runsOff = 0;
        Millis runsOffIn = 100ms;
        // It lights the screen from above the scene's groups, and stays put however the gun moves or the
        // view is panned and zoomed.
        bool abovePan = false;
    };

    Flash flash;
    // The first whose condition holds is used.
    std::vector<Report> reports;
};

void install(Gun& gun, const Muzzle& muzzle);

// Smoke that curls out of the port the first time it stands open after shooting.
struct PortSmoke {
    Puff puff;
};

void install(Gun& gun, const PortSmoke& smoke);

}  // namespace kestan2::mechanics
