#pragma once

#include <variant>

#include "mechanics/barrel.h"
#include "mechanics/belt.h"
#include "mechanics/bolt_action.h"
#include "mechanics/bolt_run.h"
#include "mechanics/box_magazine.h"
#include "mechanics/break_open.h"
#include "mechanics/cylinder.h"
#include "mechanics/double_action.h"
#include "mechanics/dragged_hammer.h"
#include "mechanics/ejector.h"
#include "mechanics/feed_cartridge.h"
#include "mechanics/grenade.h"
#include "mechanics/hand_loading.h"
#include "mechanics/help.h"
#include "mechanics/launcher.h"
#include "mechanics/lever.h"
#include "mechanics/light.h"
#include "mechanics/muzzle.h"
#include "mechanics/port_round.h"
#include "mechanics/pump_action.h"
#include "mechanics/rails.h"
#include "mechanics/recoil.h"
#include "mechanics/rocket_launcher.h"
#include "mechanics/rotary_barrel.h"
#include "mechanics/seen_rounds.h"
#include "mechanics/single_action.h"
#include "mechanics/slide.h"
#include "mechanics/stepped_parts.h"
#include "mechanics/top_magazine.h"

namespace kestan2::mechanics {

// Where the muzzle points.
enum class Facing { left, right };

// Each of these has an `install` beside it that puts it to work on a gun.
using MechanismDefinition =
    std::variant<Slide, Barrel, SingleAction, DoubleAction, BoltRun, DraggedHammer, Lever, BoxMagazine,
                 SeenRounds, BreakOpen, Cylinder, FeedCartridge, Ejector, Muzzle, PortSmoke, PortRound,
                 Recoil, TickRecoil, Light, Rails, TelescopicStock, FoldingPart, Launcher, Help, BoltAction,
                 HandLoading, TopMagazine, SequenceStock, PumpAction, RocketLauncher, Grenade, RotaryBarrel,
                 Belt>;

// Parts that take a finger and do nothing on every gun that draws them, unless one of its mechanisms works
// them: hammers, the rail's base and its cover, the under-rail module, bipods and the launcher's rounds.
inline const Names focusOnly{"hammer",       "undermodule", "module_upper_a", "bipod",        "bipod_spring",
                             "slidestop_on", "stock_on",    "gl_ammo",        "gl_ammo_none", "gl_barret"};

// A muzzle part needs a threaded barrel.
inline const Variant longBarrel{"barrel", "_long", {{"muzzle"}}};

// All that makes one gun differ from another on its screen. Points are in the coordinates of its drawing,
// angles are clockwise, and a distance along the gun counts rearward.
struct GunDefinition {
    std::string id;
    Facing facing = Facing::left;
    // The point that recoil turns the gun about.
    Vec2 pivot{580, 280};
    // From the drawing to the screen.
    Vec2 offset;
    // In m/s², for whatever is thrown out.
    float gravity = 107.8f;
    // From the bottom up.
    Names parts;
    std::vector<Variant> variants{longBarrel};
    std::vector<Dressing> dressings;
    std::vector<MechanismDefinition> mechanisms;
    // Parts that take a finger and do nothing, so that a drag that begins on them does not pan the view;
    // those of `focusOnly` need not be named.
    Names idle;
    // Parts of `focusOnly` that take no finger on this gun, so that a drag that begins on them pans the view.
    Names untouched;
    // A gun fed from outside the game's stock (a belt, a launcher's own rockets) fires without spending it,
    // and does not shake the phone.
    bool spendsStock = true;
    // The screen around it: whether a scan line sweeps it, how strong its backdrop is, and whether its shadow
    // stays in the pictures taken of it.
    struct Backdrop {
        bool scanned = true;
        float alpha = 0.95f;
        bool shadowInPicture = false;
    } backdrop;
};

}  // namespace kestan2::mechanics
