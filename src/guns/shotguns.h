#pragma once

#include "mechanics/gun_definition.h"

// What the pump shotguns have in common.
namespace kestan2::armoury {

using namespace mechanics;

// Red hulls thrown out of the port, in the gun box; a shot throws its own from `shotPort` where that is
// given.
Ejector shotgunEjector(Vec2 port, std::optional<Vec2> shotPort = {});

// Shells thumbed one by one into the tube through the loading port, whatever the action holds.
HandLoading tubeLoading();

// The last shell in the tube, seen in the loading port while there is one.
inline const SeenRounds shellInPort{.images = {"magazine_ammo"}, .stacked = true};

// A button pushed through behind the trigger, whose red band shows while the gun can fire.
inline const Lever crossBoltSafety{
    .images = {"safety", "safety_on"},
    .positions = {{.safety = SafetyMode::unlock, .selector = SelectorMode::single},
                  {.safety = SafetyMode::lock, .selector = SelectorMode::none}},
    .advancedBy = Gesture::tap,
    .turnsIn = 0ms};

// A hard shove into the shoulder, a little overshoot and back.
inline const Recoil shotgunRecoil{.kick = {30, 7}, .overshoot = {{-5, -1}, 200ms}, .restsIn = 150ms};

// A big flame at the muzzle, in the drawing, and a cloud of smoke a moment later that hangs where the gun,
// at this offset, left it.
Muzzle shotgunMuzzle(Vec2 muzzle, Vec2 offset);

struct ShotgunControls {
    Vec2 foreEnd, foreEndBack, safety, port, trigger;
};

// Work the fore-end for a hull or an uncocked action, then the safety, push home a fore-end that stands
// back, load shells when there are none, pull on a fore-end left partway, and fire.
Help shotgunHelp(const ShotgunControls& at);

}  // namespace kestan2::armoury
