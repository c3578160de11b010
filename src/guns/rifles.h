#pragma once

#include "mechanics/gun_definition.h"

// What the rifles with a grenade launcher have in common, with room for each one's own numbers.
namespace kestan2::armoury {

using namespace mechanics;

// The images of the service rifle and of its carbine.
inline const Names serviceRifleParts{"shadow",         "background_fire", "trigger",        "magazine",
                                     "magazine_ammo",  "barrel",          "frontsight",     "frontsight_arm",
                                     "muzzle",         "slide",           "deltaring",      "reciever_lower",
                                     "reciever_upper", "safety",          "grip",           "magazinecatch",
                                     "slidestop",      "slidestop_on",    "stockpipe",      "stock",
                                     "stock_on",       "handguard",       "gl_ammo",        "gl_ammo_none",
                                     "gl_barret",      "gl_barrel",       "gl_trigger",     "gl",
                                     "undermodule",    "module_upper_a",  "module_upper_c", "module_lower_a",
                                     "module_upper_b", "flashlight",      "module_lower_b", "bipod_foot",
                                     "bipod",          "bipod_spring"};

// A catch that a tap releases, and that holds the bolt whenever there is no round to feed.
inline const SlideStop boltCatch{
    .releasedBy = Gesture::tap, .catchesOnPull = false, .catchesWithoutMagazine = true};

// A handle that stays put while the gun fires. It cocks at the end of its travel.
Slide chargingHandle(float travel);

// A charging handle folded flat at the top of the receiver, here. It swings out and narrows as it is pulled,
// rides with the bolt, is thrown back by every shot, and rests near the end of its travel while the bolt is
// held open. At the end of its travel it clicks as the finger moves down or up, but does not lock.
Slide foldedHandle(Vec2 lever);

// It starts at full automatic, and taps walk it through single to safe and back.
Lever selectorLever(Vec2 pivot, float full = 180, float single = 90, float safe = 0);

// A touch on the magazine drops it. The new one pauses this far below its seat.
BoxMagazine rifleMagazine(float entersAt);
// The same, with a catch that can be pressed from this side too.
BoxMagazine modularMagazine(float entersAt);

// A clear magazine that shows these pictures of its rounds, taken down with it. The new one has its rounds
// before it comes into view.
BoxMagazine clearMagazine(Names rounds);

// The port is on the far side. Cases either just clear it or are flung high.
Ejector lowEjector();
Ejector highEjector();
// The port of a short pistol-calibre gun, whose rounds tumble through a sheet of eight frames. Its case is
// this long in the physics, and a pull throws a live round up this hard.
Ejector compactEjector(Vec2 port, float caseLength, Draw pullUp);

struct RifleMuzzle {
    Vec2 bore;
    // The blast carries the smoke forward from here.
    float smokeX = 0;
    float suppressorX = 0;
    // The end of an integral suppressor, on a gun that can take one in place of its barrel.
    std::optional<float> integralSuppressorX;
    // Where the smoke leaves the action after a shot.
    Vec2 port{520, 200};
    // The gun's offset on the screen, which the smoke that hangs in the air takes too.
    Vec2 offset;
};

Muzzle rifleMuzzle(const RifleMuzzle& places);

// The light of the lower rail, which is either of these items.
Light railLight(Names items);

FoldingPart foldingSight(std::string part, Vec2 pivot, float angle);
// A quicker sight that snaps flat, and back up, with the click of a latch. It stands up again when parts are
// fitted.
FoldingPart flipSight(std::string part, Vec2 pivot, float angle);
inline const FoldingPart::Limb bipodFoot{
    .part = "bipod_foot", .pivot = {247, 238}, .restAngle = 3, .turnedAngle = -85, .turnedLength = 0.9f};
inline const FoldingPart::Limb bipodSpring{
    .part = "bipod_spring", .pivot = {260, 228}, .restAngle = -4, .turnedAngle = -75, .packedAngle = -15};

struct LauncherPlaces {
    Vec2 muzzle;
    Vec2 seat;
    Vec2 breech{280, 250};
    // The gun's offset on the screen, which the smoke that hangs in the air takes too.
    Vec2 offset;
};

// The slim launcher with a trigger of its own ahead of the magazine. `size` is 1 for the usual one.
Launcher slimLauncher(const LauncherPlaces& places, Vec2 triggerPivot, Launcher::LongBarrel longBarrel,
                      float size = 1);
// The long-stroke launcher whose trigger reaches back round the magazine.
Launcher longStrokeLauncher(const LauncherPlaces& places);

// A top-rail module takes one pair of bounds on the gun's own carry handle and another on a low one, which
// also carries it 27 lower.
Rails::Module carriedModule(const char* slot, Vec2 home, std::vector<Rails::Bounds> high,
                            std::vector<Rails::Bounds> low, const Fitted& lowHandle);

// The rails of the two modular rifles, whose items are numbered alike.
Rails modularRails(const std::string& gunId);
// The rails of the carbine and of the bullpup: a sight of their own, then a magnifier, a grip and a light
// that stand and move alike.
Rails carbineRails(const std::string& gunId, Rails::Module sight);

struct RifleControls {
    Vec2 lever, handle, boltCatch, magazine, trigger;
    // Where a handle that locks back stands in its notch. Such a gun has no catch to tap: a pull frees it.
    std::optional<Vec2> lockedHandle;
    // What is tapped at `magazine` to drop it: the magazine itself or its catch.
    std::string magazinePart = "magazine";
    // What is tapped at `lever` to take the safety off.
    std::string leverPart = "safety";
};

Help rifleHelp(const RifleControls& at);

// The pictures of the rounds seen through a magazine's walls, one for each two: "mag_1_2" up to the capacity.
Names roundPairs(int capacity);

// "m4a1_stock01" and "m4a1_stock02" from "m4a1_stock" and {1, 2}.
Names numbered(const std::string& stem, std::initializer_list<int> numbers);

}  // namespace kestan2::armoury
