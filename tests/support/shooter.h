#pragma once

#include "support/rig.h"
#include "ui/gun_state.h"

namespace kestan2 {

// A player at a gun screen. Every gesture goes through the real hit testing, at a spot where the named part
// is what a finger would touch.
class Shooter {
public:
    // Opens the gun with these items fitted, and waits for the scan to end.
    Shooter(Rig& rig, const std::string& gunId, const std::vector<std::string>& items = {});
    // Takes the gun on screen as it is.
    explicit Shooter(Rig& rig) : rig_(rig) {}

    const GunState& state() const;
    Node part(std::string_view name) const;
    // The test fails when no finger can reach the part.
    Vec2 spotOn(std::string_view name) const;

    void tap(std::string_view name);
    void hold(std::string_view name, Millis time);
    void drag(std::string_view name, Vec2 by, int steps = 6);
    // So far towards the butt, along the screen.
    Vec2 rearward(float distance) const;
    // An unhurried pull of the slide, all the way.
    void rack();
    // One deliberate pull of the trigger, and the time for the recoil to pass.
    void fire();
    // Waits for the new magazine to be seated.
    void changeMagazine();

    // Does what the help guide shows. It must have been switched on.
    void followGuide();

    // How often the gun has been heard to fire.
    int shots() const;

private:
    // The test fails unless the point lies on the control that the guide names.
    void expectOnItsControl(Vec2 at) const;
    void perform(std::string_view gesture, Vec2 at);

    Rig& rig_;
    struct {
        Vec2 at;
        std::string gesture;
    } hint_;
};

// Gives the player an item and fits it, with its pieces, straight in the store.
void fitItem(Db& db, const std::string& itemId);

}  // namespace kestan2
