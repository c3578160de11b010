#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/rig.h"

namespace kestan2 {

// Something that a finger can reach at this moment.
struct Control {
    // Its id, or else its picture.
    std::string name;
    Vec2 spot;
};

// Careless hands: fingers that slip, stay down, get cancelled and lose their release.
class Hands {
public:
    Hands(Rig& rig, Random& random) : rig_(rig), random_(random) {}

    std::vector<Control> liveControls();
    Vec2 anywhere();

    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 by);
    // A tap, a double tap, a hold, a rack, a flick or a scribble.
    void work(Vec2 at);
    // Touches both spots in the same frame.
    void tapBoth(Vec2 first, Vec2 second);
    // Moves or lifts a finger that was left down.
    void fidget();
    void liftAll();
    void useKeys();

private:
    int press(Vec2 at);
    void slide(int finger, Vec2 by, int steps);
    void finish(int finger);
    void lift(int finger, Phase phase = Phase::ended);
    Vec2 within(const Rect& area);

    Rig& rig_;
    Random& random_;
    std::map<int, Vec2> down_;
};

}  // namespace kestan2
