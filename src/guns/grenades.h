#pragma once

#include "mechanics/gun_definition.h"

// What the hand grenades have in common.
namespace kestan2::armoury {

using namespace mechanics;

// The images of a hand grenade. Those that it has no use for are blank.
inline const Names grenadeParts{"shadow",        "background_fire", "trigger",   "magazine",
                                "magazine_ammo", "hammer",          "slide",     "rearsight",
                                "grenade",       "reciever",        "grip",      "safety",
                                "barrel",        "magazinecatch",   "slidestop", "undermodule"};

// A grenade held in the hand, with the pieces that come off it and its own way of going off. It spends
// nothing from the stock.
GunDefinition handGrenade(std::string id, Grenade grenade, Help help);

}  // namespace kestan2::armoury
