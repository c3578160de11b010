#pragma once

#include "mechanics/gun.h"

// The trigger and the hammer, which the different ways of firing are built from.
namespace kestan2::mechanics {

// How a trigger moves: it turns about its pivot by so many degrees, or, without one, slides so far rearward.
struct TriggerBlade {
    std::optional<Vec2> pivot;

    void pose(Part& part, float travel, const Gun& gun) const;
};

// So many steps, so far apart.
struct Ticks {
    Millis period = 10ms;
    int times = 0;
};

// A hammer, or the unseen striker that stands in for one. Its angle is 0 when it is down.
struct Hammer {
    Vec2 pivot;
    float cockedAt = 70;
    // It counts as half cocked from this angle on.
    std::optional<float> halfFrom;
    // How far one tick draws it.
    float step = 5;
    // The ticks that each move event of a slide pull starts: one that goes further back, one that does not,
    // and one that finds the slide beyond its travel. Cocking thus takes an unhurried pull.
    Ticks slideBack{10ms, 2};
    Ticks slideForth;
    Ticks slideBeyond{10ms, 10};
    // It falls this far every 10 ms.
    float fallStep = 40;
    // Its blow is heard under a shot as well as on an empty chamber.
    bool heardInShot = true;
    // A shot cocks it again, as the slide of a self-loader does.
    bool cockedByShot = true;
};

class HammerWork {
public:
    // The angle of the half-cock notch.
    static constexpr float halfCock = 20;

    // `ticked` runs after each tick that draws the hammer or eases it off.
    HammerWork(Gun& gun, const Hammer& hammer, Action ticked = {});

    void rotatehammer();
    void rotatehammer(Ticks ticks);
    // What the angle amounts to.
    CockMode notch() const;
    float angleOf(CockMode mode) const;

    // Lets it fall, unless it is falling.
    void drop();
    bool falling() const { return fall_.running(); }
    // The end of the fall: a shot if there is a round, which cocks the hammer again.
    void fireShot();

    // Turns it smoothly, until anything else moves it.
    void turnTo(float target, Motion motion);
    bool turning() const { return turn_.running(); }
    void jumpTo(float angle);
    float angle() const { return angle_; }

    void pose();

private:
    void rotatehammer_reverse();
    void followSlide(SlideMove::Kind kind);

    Gun& gun_;
    const Hammer& hammer_;
    Action ticked_;
    Part& part_;
    Cue blow_;
    float angle_ = 0;
    Step fall_;
    Step turn_;
};

}  // namespace kestan2::mechanics
