#include "guns/rifles.h"

namespace kestan2::armoury {
namespace {

// The humps that lie lower than the gun's own optic, and so carry the top rail 27 lower.
const Fitted lowHump{"frontsight", numbered("xm8_frontsight", {4, 5, 6, 7})};

Names partsWithFill() {
    Names parts{"shadow",      "shadow_folded", "background_fire", "bolt",    "stock",
                "stock_close", "stock_open",    "trigger",         "magazine"};
    // One tinted picture of the rounds over the magazine's clear walls.
    for (std::string& image : roundPairs(30)) parts.push_back(std::move(image));
    parts.insert(parts.end(),
                 {"barrel",         "frontsight",  "muzzle",         "muzzle_lightup", "hammer",
                  "slide",          "slide_lever", "magazinecatch",  "reciever_lower", "reciever_upper",
                  "grip",           "handguard",   "safety",         "slidestop",      "slidestop_on",
                  "lsilencer",      "undermodule", "module_upper_a", "module_upper_c", "module_lower_a",
                  "module_upper_b", "flashlight",  "module_lower_b", "bipod_foot",     "bipod"});
    return parts;
}

}  // namespace

// Rifle in one smooth, rounded polymer shell: the fore-end sweeps up into the hump of its optic and carry
// handle, the charging handle lies folded under the hump's front, and the magazine is clear, its rounds seen
// through it as a tinted picture of the count. The skeleton stock swings round to the right side.
GunDefinition xm8() {
    const Vec2 offset{0, 20};
    Slide handle = foldedHandle({319, 160});
    handle.ignoresLateTouches = true;
    const Names fills = roundPairs(30);
    const auto items = [](const char* slot, std::initializer_list<int> numbers) {
        return numbered(std::string("xm8_") + slot, numbers);
    };
    BoxMagazine magazine = clearMagazine(fills);
    // The pictures lie over the clear walls, so a finger on them meets the magazine.
    magazine.releasedBy.insert(magazine.releasedBy.end(), fills.begin(), fills.end());
    magazine.press = {.shift = {}, .turn = 10, .rocksAbout = {0, -15}};
    Ejector ejector = lowEjector();
    ejector.port = Vec2{445, 185} + offset;

    return {
        .id = "xm8",
        .pivot = {600, 400},
        .offset = offset,
        .gravity = 127.4f,
        .parts = partsWithFill(),
        .mechanisms =
            {
                handle,
                BoltRun{.blade = {Vec2{463, 226}}, .cycleTime = 60ms, .cocksAt = 72},
                selectorLever({488, 210}, 90, 45, 0),
                magazine,
                SeenRounds{.images = fills, .roundsEach = 2},
                ejector,
                rifleMuzzle({.bore = {25, 188},
                             .smokeX = 110,
                             .suppressorX = -105,
                             .integralSuppressorX = -105,
                             .port = Vec2{445, 185} + offset,
                             .offset = offset}),
                TickRecoil{},
                Rails{.modules =
                          {
                              carriedModule("module_upper_b", {408, 65},
                                            {{items("module_upper_b", {1}), 349, 456},
                                             {items("module_upper_b", {2}), 370, 468},
                                             {items("module_upper_b", {3}), 365, 423},
                                             {items("module_upper_b", {4}), 318, 384}},
                                            {{items("module_upper_b", {1}), 350, 490},
                                             {items("module_upper_b", {2}), 357, 499},
                                             {items("module_upper_b", {3}), 350, 459},
                                             {items("module_upper_b", {4}), 336, 423}},
                                            lowHump),
                              carriedModule("module_upper_c", {460, 65},
                                            {{items("module_upper_c", {1}), 359, 477}},
                                            {{items("module_upper_c", {1}), 347, 509}}, lowHump),
                              {.slot = "module_lower_a",
                               .home = {320, 246},
                               .bounds = {{items("module_lower_a", {1, 2}), 230, 336}}},
                              {.slot = "module_lower_b",
                               .home = {280, 225},
                               .bounds = {{items("module_lower_b", {1, 2}), 220, 336}},
                               .carries = {"flashlight"}},
                          }},
                railLight(items("module_lower_b", {1, 2})),
                SequenceStock{.frameSize = {440, 160}, .foldedShadow = "shadow_folded"},
                FoldingPart{{bipodFoot}},
                // Held open, it is the handle, resting near the end of its travel, that closes the bolt on a
                // fresh magazine.
                Help{.rows = {{When::uncocked, "slide", Vec2{321, 165}, Gesture::right},
                              {When::onSafe, "safety", Vec2{484, 202}},
                              {When::chamberEmpty, "slide", Vec2{321, 165}, Gesture::right},
                              {When::heldOpen, "slide", Vec2{380, 165}, Gesture::right},
                              {When::empty, "magazinecatch", Vec2{431, 260}},
                              {When::ready, "trigger", Vec2{463, 247}}},
                     .poll = 500ms},
            },
    };
}

}  // namespace kestan2::armoury
