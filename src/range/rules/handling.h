#pragma once

#include "engine/geometry.h"
#include "engine/random.h"
#include "range/rules/loadout.h"

// How the gun moves in the hands. The view is the offset, on the screen, of the world behind the reticle.
namespace kestan2::range {

// The bounds that the view stays strictly inside.
struct MoveLimit {
    explicit MoveLimit(float zoomScale) : most(Vec2{600, 240} * zoomScale) {}

    bool allowsX(float x) const { return -most.x < x && x < most.x; }
    bool allowsY(float y) const { return -most.y < y && y < most.y; }

    Vec2 most;
};

// How far the view moves for a finger's travel: against it, and with the square of it, so that one drag
// serves for both a fine correction and a wide swing.
Vec2 dragShift(Vec2 travel);

// One leg of a breath.
Vec2 breathSway(const Loadout& loadout, Random& random);

// Where the unmagnified world stands, from its middle on the screen's, while the gun is lowered.
Vec2 loweredView(Vec2 view, float zoomScale);

// The fire button's y: at rest, where it fires, and at the end of its travel.
inline constexpr float triggerRest = DspH / 2 + 13;
inline constexpr float triggerBreak = 270;
inline constexpr float triggerStop = 286;

// Where a finger's downward `travel` takes the fire button. It is heavy just before it breaks.
float pullTrigger(float y, float travel);

enum class FireMode { single, burst, full };

bool hasFireMode(const GunRecord& gun, FireMode mode);

// A lever that sweeps to and fro over the modes that a gun has, from the fastest.
class FireSelector {
public:
    explicit FireSelector(const GunRecord& gun);

    FireMode fireMode() const { return modes_[position_]; }
    void turn();

private:
    std::vector<FireMode> modes_;
    std::size_t position_ = 0;
    bool returning_ = false;
};

// The rounds of one visit.
struct Ammunition {
    // Comes loaded.
    Ammunition(int magazineSize, int stock);

    // Does nothing with a round chambered or an empty magazine.
    void chamberRound();
    void spendRound();
    void reload();

    int magazineMax;
    // All that the player owns, the rounds in the gun included.
    int stockNum;
    int magazineNum = 0;
    bool isChambered = false;
};

}  // namespace kestan2::range
