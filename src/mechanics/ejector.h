#pragma once

#include <array>

#include "engine/particles.h"
#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A whole number that is drawn afresh each time, both ends included.
struct Draw {
    int least = 0;
    int most = 0;
    // Then it is never 0: as likely on the one side of it as on the other, from `least` to `most` away.
    bool eitherSide = false;

    int from(Random& random) const;
};

// Throws fired cases and live rounds out of the port. They fall behind the gun, or in front of it, and ring
// on the floor.
struct Ejector {
    // One push, in newtons, at a point so far ahead of the middle that it sets the round spinning.
    struct Throw {
        Draw offCentre;
        Draw back;
        Draw up;
    };

    // The frames of a round turning about its own axis.
    struct Sheet {
        Vec2 frameSize{60, 22};
        int frames = 17;
        // In milliseconds.
        Draw period{10, 100};
        Draw firstFrame{0, 9};
    };

    struct Smoke {
        Emission emission{1, 10ms};
        // From the case.
        Vec2 offset;
        float direction = 270;
    };

    // In the gun box.
    Vec2 port;
    // Where a case that the shot itself throws out starts, if not at the port.
    std::optional<Vec2> shotPort;
    // Without one, the rounds are still images.
    std::optional<Sheet> sheet = Sheet{};
    Vec2 bodySize{60, 22};
    float angle = 0;
    float alpha = 0.9f;
    float scale = 1;
    // It shrinks as it flies away from the eye, unless it is made at this size.
    float shrinksTo = 0.7f;
    Millis shrinksIn = 300ms;

    Throw slowPull{{2, 5}, {1000, 1100}, {550, 600}};
    Throw pull{{35, 50}, {1200, 1600}, {1900, 2000}};
    Throw shot{{35, 50}, {1200, 1600}, {2300, 2300}};
    // The share of `offCentre` that counts. With all of it, a stubby case turns so fast that it strobes.
    float spin = 0.2f;
    bool firedCaseIsHeard = true;
    // Where the smoke setting is on.
    bool firedCaseSmokes = true;
    // The share of landings that ring: cases that fall by the dozen a second would drown the gun.
    float landingsHeard = 1;
    Smoke smoke;
    // They fly out towards the eye, so the gun never hides them.
    bool inFront = false;
    // A pin under a port in the floor of the gun, which the cases that drop out of it glance off before they
    // fall clear. It is not seen.
    std::optional<Vec2> deflector;
};

void install(Gun& gun, const Ejector& ejector);

// Brass meeting the floor, one way or another.
class LandingSound {
public:
    explicit LandingSound(Gun& gun) : random_(gun.game.random), cues_{gun.cue("case1"), gun.cue("case2")} {}

    void operator()() const { cues_[static_cast<std::size_t>(random_.between(0, 1))](); }

private:
    Random& random_;
    std::array<Cue, 2> cues_;
};

}  // namespace kestan2::mechanics
