#include <fmt/core.h>

#include "guns/rifles.h"

namespace kestan2::armoury {
namespace {

constexpr int capacity = 25;

// One picture for each round seen through the magazine's walls, from the lips down.
Names stackedRounds() {
    Names images;
    for (int round = 1; round <= capacity; ++round) images.push_back(fmt::format("mag_round{:02}", round));
    return images;
}

Names partsWithStack() {
    Names parts{"shadow",      "shadow_folded", "background_fire", "stock_pipe", "stock_open",
                "stock_close", "stock",         "stock_on",        "trigger"};
    // The rounds lie behind the magazine's smoked walls.
    for (std::string& image : stackedRounds()) parts.push_back(std::move(image));
    parts.insert(parts.end(),
                 {"magazine",       "magazine_ammo", "bolt",           "barrel",         "frontsight",
                  "frontsight_arm", "muzzle",        "muzzle_lightup", "hammer",         "stock_lever",
                  "stock_lever_on", "magazinecatch", "reciever_lower", "reciever_upper", "safety",
                  "grip",           "slidestop",     "slidestop_on",   "handguard",      "slide",
                  "slide_open",     "undermodule",   "module_upper_a", "module_upper_c", "module_lower_a",
                  "module_upper_b", "flashlight",    "module_lower_b", "bipod_foot",     "bipod"});
    return parts;
}

// A finger on the clear walls meets the rounds behind them.
Names magazineAndRounds(const Names& rounds) {
    Names touched{"magazine", "magazine_ammo", "magazinecatch"};
    touched.insert(touched.end(), rounds.begin(), rounds.end());
    return touched;
}

}  // namespace

// Boxy polymer submachine gun in .45. Its cocking handle sticks out at the front left, stays put in a shot
// and locks back in a notch at the end of its slot; the straight magazine is smoked clear, so its rounds show
// one by one; the skeleton stock swings round to the right side. A sling loop under the front sight flips
// down.
GunDefinition ump() {
    using enum BoxMagazine::Mark;
    Slide handle = chargingHandle(88);
    handle.ejectsAt = 55;
    handle.pullSounds = {{10, "slide_pull1"}, {50, "slide_pull2"}};
    handle.cycleTime = 30ms;
    handle.ignoresLateTouches = true;
    handle.lock = HandleLock{.lift = {0, -10}, .turn = 12, .pivot = {290, 150}};
    handle.endClick = Slide::EndClick{};
    Ejector ejector = compactEjector({405, 185}, 23, {500, 600});
    ejector.shot = {.offCentre = {7, 15}, .back = {300, 400}, .up = {700, 800}};
    const Names rounds = stackedRounds();
    const auto items = [](const char* slot, std::initializer_list<int> numbers) {
        return numbered(std::string("ump_") + slot, numbers);
    };
    return {
        .id = "ump",
        .pivot = {600, 400},
        .gravity = 78.4f,
        .parts = partsWithStack(),
        .mechanisms =
            {
                handle,
                BoltRun{.pulled = 2, .cycleTime = 30ms, .cocksAt = 88},
                selectorLever({485, 202}, 90, 45, 0),
                BoxMagazine{
                    .releasedBy = magazineAndRounds(rounds),
                    .carries = rounds,
                    .press = {.shift = {}, .turn = 10, .rocksAbout = {0, -10}},
                    // It swings down and out about a point far above the gun, and back in the same way.
                    .legs =
                        {
                            {.to = {400, 600}, .turnedTo = 70, .time = 800ms, .sound = "mag_false"},
                            {.to = {400, 600}, .turnedTo = 70, .time = 200ms, .mark = filled},
                            {.to = {0, 20}, .time = 1000ms, .easing = Easing::inOutQuad, .mark = newMagazine},
                            {.time = 200ms, .easing = Easing::inOutQuad, .mark = seated, .sound = "mag_true"},
                        },
                    .rocksAbout = Vec2{0, 0}},
                SeenRounds{.images = rounds, .stacked = true},
                ejector,
                rifleMuzzle({.bore = {105, 180}, .smokeX = 200, .suppressorX = -50, .port = {420, 150}}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {428, 88},
                                   .bounds = {{items("module_upper_b", {1}), 353, 462},
                                              {items("module_upper_b", {2}), 431, 443},
                                              {items("module_upper_b", {3}), 430, 432}}},
                                  {.slot = "module_upper_c",
                                   .home = {508, 128},
                                   .bounds = {{items("module_upper_c", {1, 2}), 305, 570}}},
                                  {.slot = "module_lower_a",
                                   .home = {264, 254},
                                   .bounds = {{items("module_lower_a", {1, 2}), 230, 336}}},
                                  {.slot = "module_lower_b",
                                   .home = {280, 225},
                                   .bounds = {{items("module_lower_b", {1, 2}), 240, 300}},
                                   .carries = {"flashlight"}}}},
                railLight(items("module_lower_b", {1, 2})),
                SequenceStock{.frameSize = {440, 120}, .foldedShadow = "shadow_folded"},
                FoldingPart{{{.part = "frontsight_arm", .pivot = {220, 160}, .turnedAngle = -90}}},
                FoldingPart{{bipodFoot}},
                Help{.rows = {{When::uncocked, "slide", Vec2{233, 152}, Gesture::right},
                              {When::onSafe, "safety", Vec2{492, 211}},
                              {When::handleLocked, "slide_open", Vec2{340, 140}, Gesture::down},
                              {When::chamberEmpty, "slide", Vec2{233, 152}, Gesture::right},
                              {When::heldOpen, "slidestop", Vec2{410, 194}},
                              {When::empty, "magazinecatch", Vec2{401, 250}},
                              {When::ready, "trigger", Vec2{450, 238}}},
                     .poll = 500ms},
            },
        // The stock's lever only shows its latch.
        .idle = {"stock_lever", "stock_lever_on"},
    };
}

}  // namespace kestan2::armoury
