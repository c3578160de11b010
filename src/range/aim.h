#pragma once

#include <optional>

#include "engine/clock.h"
#include "engine/input.h"
#include "range/rules/handling.h"

namespace kestan2::range {

// Where the gun points. A finger drags it, the breath sways it while the finger rests, and each shot throws
// it. Lowering the gun only changes what is shown, so the aim is still there when the gun comes up.
class Aim {
public:
    Aim(Scope scope, const Loadout& loadout, Random& random);
    Aim(const Aim&) = delete;
    Aim& operator=(const Aim&) = delete;

    // The offset of the world on the screen, and the place in the world that lies under the reticle.
    Vec2 view() const { return view_; }
    Vec2 aimedAt() const { return screenCentre - view_ * (1 / loadout_.zoomScale); }
    bool isAiming() const { return finger_.has_value(); }
    bool isRecoiling() const { return kick_.running() || settle_.running(); }

    void onAimTouch(const Touch& touch);
    void playRecoil();

    // The gun takes no drag and does not sway while this is set.
    bool isGunDown = true;

private:
    // A drag is measured from here.
    struct Anchor {
        Vec2 finger;
        Vec2 view;
    };

    struct Finger {
        int id = 0;
        Vec2 at;
        std::optional<Anchor> anchor;
        // Breath checks that it still has to rest for before the sway sets in.
        int restless = 0;
    };

    void drag(Finger& finger, Vec2 to);
    void checkBreath();
    void startBreath();
    Step glide(Vec2 shift, Millis time, Action then);

    Scope scope_;
    const Loadout& loadout_;
    Random& random_;
    const MoveLimit moveLimit_;
    Vec2 view_;
    std::optional<Finger> finger_;
    Step breath_, kick_, settle_;
};

}  // namespace kestan2::range
