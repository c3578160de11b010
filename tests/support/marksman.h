#pragma once

#include "range/rules/ground.h"
#include "support/rig.h"

namespace kestan2::range {

inline constexpr Vec2 emptySky{400, 60};

// A player on the range, who aims by dragging and fires with Space, and knows only what the screen shows.
class Marksman {
public:
    // Fits the parts, and takes the gun to the range.
    Marksman(Rig& rig, const std::string& gunId, const std::vector<std::string>& parts = {});

    // Returns when the gun has come up.
    void startPractice();

    // The place in the world that lies under the reticle.
    Vec2 aimedAt();
    void aimAt(Vec2 place);
    void holdTrigger(bool down) { rig_.send(KeyPress{Key::space, down}); }
    void fire();
    void reload();
    // The rounds that the HUD says are left.
    int stock();

    // The targets that stand upright at their places, as indices of `targetPlaces`.
    std::vector<int> standing();
    // Aims for the chest, allowing for the drop, fires, and reloads if that was the last round.
    void shootAt(int target);
    // Shoots at whatever stands within the gun's reach, until the time is up.
    void playRound();

private:
    Node world() { return rig_.shown("group_move_area"); }

    Rig& rig_;
    const GunRecord& gun_;
};

// For looking at a test's screens: saves one when KESTAN2_FRAMES names a folder.
void snapshot(Rig& rig, const std::string& name);

}  // namespace kestan2::range
