#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A see-through magazine that lies along the top of the gun. Its rounds stand across it in two staggered
// rows, and a follower on a spring pushes them towards the feed end at its rear; each round fed takes the
// last one there and brings the rest, the follower and the spring one pitch on. A tap on its catch tips it up
// and swings it out of sight, and it comes back filled.
struct TopMagazine {
    // What happens as a leg begins.
    enum class Mark { none, filled, seated };

    // The magazine turns about two points at once: it tips about one near its front end, and swings about a
    // far one, out of the picture and back. Angles are clockwise, at the end of the leg.
    struct Leg {
        float tip = 0;
        float swing = 0;
        Millis time;
        Easing easing = Easing::outQuad;
        Mark mark = Mark::none;
        std::string sound;
    };

    struct Spring {
        // Its fixed end lies at the front; the free end rests against the follower.
        float fixedEnd = 0;
        // Where it ends with the magazine full.
        float freeEnd = 0;
        float top = 0;
        float bottom = 0;
        int segments = 10;
        Color colour;
        float width = 1;
    };

    // The images that move with it, the body first. The rounds and the spring lie on the body.
    Names parts{"magazine", "magazine_pusher", "magazine_front"};
    // It moves one pitch for each round fed.
    std::string follower = "magazine_pusher";
    std::string catchPart = "magazinecatch";
    // Drawn in the place of the first round of a full magazine. The rest stand one pitch further back each,
    // the even ones in the other row.
    std::string round = "magazine_barrett.png";
    float pitch = 4.8f;
    // From the odd rounds' row to the even ones'.
    float rowStep = -8;
    Spring spring;
    // A round fed by hand slides on; in a shot it jumps.
    Millis feedsIn = 40ms;
    Vec2 tipsAbout;
    Vec2 swingsAbout;
    // The catch as it is pressed, rearward.
    float catchTravel = 3;
    std::vector<Leg> legs;
};

void install(Gun& gun, const TopMagazine& magazine);

}  // namespace kestan2::mechanics
