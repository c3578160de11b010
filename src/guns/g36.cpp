#include "guns/rifles.h"

namespace kestan2::armoury {
namespace {

// The carry handles that lie lower than the gun's own, and so carry the top rail 27 lower.
const Fitted lowHandle{"frontsight", numbered("g36_frontsight", {4, 5, 6, 7})};

Names partsWithWindow() {
    Names parts{"shadow", "shadow_folded", "background_fire", "bolt",
                "stock",  "stock_close",   "stock_open",      "trigger"};
    // The rounds lie behind the magazine's clear walls.
    for (std::string& image : roundPairs(30)) parts.push_back(std::move(image));
    parts.insert(parts.end(),
                 {"magazine",       "barrel",         "frontsight",     "muzzle",         "muzzle_lightup",
                  "hammer",         "grip",           "slide",          "slide_lever",    "magazinecatch",
                  "reciever_lower", "reciever_upper", "handguard",      "safety",         "slidestop",
                  "slidestop_on",   "module_upper_c", "module_lower_a", "module_upper_b", "flashlight",
                  "module_lower_b", "bipod_foot",     "bipod"});
    return parts;
}

}  // namespace

// Polymer assault rifle: a carry handle with its optic over the receiver, the charging handle folded under
// it, a clear magazine that shows its rounds, and a skeleton stock that swings round to the right side. The
// handle rides with the bolt and is thrown back by every shot.
GunDefinition g36() {
    const Vec2 offset{0, 20};
    const Vec2 handle{418, 153};
    const Names lights = numbered("g36_module_lower_b", {1, 2});
    const auto items = [](const char* slot, int number) {
        return numbered(std::string("g36_") + slot, {number});
    };
    BoxMagazine magazine = clearMagazine(roundPairs(30));
    magazine.press.shift = {2, 0};
    Ejector ejector = lowEjector();
    ejector.port = Vec2{445, 185} + offset;

    return {
        .id = "g36",
        .pivot = {600, 400},
        .offset = offset,
        .gravity = 127.4f,
        .parts = partsWithWindow(),
        .mechanisms =
            {
                foldedHandle(handle),
                BoltRun{.blade = {Vec2{503, 240}}, .cycleTime = 60ms, .cocksAt = 72},
                selectorLever({509, 202}, 0, -45, -90),
                magazine,
                SeenRounds{.images = roundPairs(30), .roundsEach = 2},
                ejector,
                rifleMuzzle({.bore = {20, 185},
                             .smokeX = 110,
                             .suppressorX = -105,
                             .port = Vec2{445, 185} + offset,
                             .offset = offset}),
                TickRecoil{},
                Rails{.modules =
                          {
                              carriedModule("module_upper_b", {400, 100},
                                            {{items("module_upper_b", 1), 349, 456},
                                             {items("module_upper_b", 2), 370, 468}},
                                            {{items("module_upper_b", 1), 350, 490},
                                             {items("module_upper_b", 2), 357, 499}},
                                            lowHandle),
                              carriedModule("module_upper_c", {450, 100},
                                            {{items("module_upper_c", 1), 359, 477}},
                                            {{items("module_upper_c", 1), 347, 509}}, lowHandle),
                              {.slot = "module_lower_a",
                               .home = {300, 226},
                               .bounds = {{numbered("g36_module_lower_a", {1, 2}), 230, 336}}},
                              {.slot = "module_lower_b",
                               .home = {280, 200},
                               .bounds = {{lights, 220, 336}},
                               .carries = {"flashlight"}},
                          }},
                railLight(lights),
                SequenceStock{.frameSize = {440, 150}, .foldedShadow = "shadow_folded"},
                FoldingPart{{{.part = "bipod_foot",
                              .pivot = {150, 228},
                              .restAngle = 3,
                              .turnedAngle = -85,
                              .turnedLength = 0.9f}}},
                // Held open, it is the handle, resting near the end of its travel, that closes the bolt on a
                // fresh magazine.
                Help{.rows = {{When::uncocked, "slide", handle, Gesture::right},
                              {When::onSafe, "safety", Vec2{509, 202}},
                              {When::chamberEmpty, "slide", handle, Gesture::right},
                              {When::heldOpen, "slide", handle + Vec2{70, 0}, Gesture::right},
                              {When::empty, "magazinecatch", Vec2{476, 259}},
                              {When::ready, "trigger", Vec2{503, 240}}},
                     .poll = 500ms},
            },
    };
}

}  // namespace kestan2::armoury
