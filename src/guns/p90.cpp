#include "guns/rifles.h"

namespace kestan2::armoury {
namespace {

// The see-through magazine on top. The rounds lie across the gun in two rows and feed at its rear; it tips
// up about its front and swings away rearward, and comes back filled.
TopMagazine topMagazine() {
    using enum TopMagazine::Mark;
    return {
        .spring = {.fixedEnd = 278,
                   .freeEnd = 289,
                   .top = 182,
                   .bottom = 198,
                   .colour = {248, 192, 111, 100},
                   .width = 1.2f},
        .tipsAbout = {270, 180},
        .swingsAbout = {-500, -6000},
        .legs =
            {
                {.tip = -5, .time = 300ms, .sound = "mag_false"},
                {.tip = -5, .swing = -10, .time = 950ms, .easing = Easing::inOutQuad},
                {.tip = -5, .time = 950ms, .mark = filled, .sound = "mag_insert"},
                {.tip = -5, .time = 250ms},
                {.time = 100ms, .mark = seated, .sound = "mag_true"},
            },
    };
}

// Straight down out of the floor of the butt, a little off the middle, so that the case turns and rolls off
// the pin below instead of coming to rest on it.
constexpr Ejector::Throw offThePin{
    .offCentre = {.least = 1, .most = 5, .eitherSide = true}, .back = {0, 1}, .up = {-250, -200}};

}  // namespace

// Bullpup personal defence weapon in a smooth polymer shell: the magazine lies on top under the sight, the
// hand goes through a thumbhole, and the cases drop out of the floor of the butt. The fire selector is a
// disc under the trigger that shows one mark at a time, and the handle under the nose stays put in a shot.
GunDefinition p90() {
    Lever selector = selectorLever({});
    selector.images = {"safety_f", "safety_1", "safety_s"};
    selector.turnsIn = 0ms;
    return {
        .id = "p90",
        .pivot = {600, 400},
        .gravity = 127.4f,
        .parts = {"shadow",
                  "background_fire",
                  "trigger",
                  "bolt",
                  "barrel",
                  "frontsight_arm",
                  "muzzle",
                  "stock",
                  "stock_on",
                  "reciever_upper",
                  "reciever_lower",
                  "slide",
                  "reciever_lower_cover",
                  "magazine",
                  "magazine_pusher",
                  "magazine_front",
                  "reciever_lower_cover2",
                  "safety_f",
                  "safety_s",
                  "safety_1",
                  "magazinecatch",
                  "slidestop",
                  "slidestop_on",
                  "module_upper_b",
                  "flashlight",
                  "module_lower_b"},
        .mechanisms =
            {
                Slide{.travel = 91,
                      .ejectsAt = 85,
                      .pullSounds = {{-5, "slide_pull1"}, {85, "slide_pull2"}},
                      .returnsIn = 160ms,
                      .cycleTime = 30ms,
                      .cycleSound = Slide::CycleSound::never,
                      .creeps = false,
                      .stop = boltCatch},
                BoltRun{.pulled = 7, .pulledOnSafe = 2, .cycleTime = 30ms, .cocksAt = 91},
                selector,
                topMagazine(),
                Ejector{
                    .port = {560, 190},
                    .sheet = std::nullopt,
                    .bodySize = {44, 10},
                    .alpha = 1,
                    .shrinksIn = 500ms,
                    .slowPull = offThePin,
                    .pull = offThePin,
                    .shot = offThePin,
                    .spin = 1,
                    .firedCaseIsHeard = false,
                    .deflector = Vec2{560, 290},
                },
                rifleMuzzle({.bore = {97, 210}, .smokeX = 182, .suppressorX = -16, .port = {560, 320}}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {320, 138},
                                   .bounds = {{{"p90_module_upper_b01"}, 262, 326}}},
                                  {.slot = "module_lower_b",
                                   .home = {190, 184},
                                   .bounds = {{numbered("p90_module_lower_b", {1, 2}), 180, 214}},
                                   .carries = {"flashlight"}}}},
                railLight(numbered("p90_module_lower_b", {1, 2})),
                TelescopicStock{.startsAt = 3, .fixedItems = {"p90_stock03"}, .sound = "clicking"},
                flipSight("frontsight_arm", {246, 137}, -90),
                rifleHelp({.lever = {353, 276},
                           .handle = {256, 229},
                           .boltCatch = {414, 226},
                           .magazine = {570, 199},
                           .trigger = {376, 255},
                           .magazinePart = "magazinecatch"}),
            },
        // The catch changes the magazine; the magazine itself keeps the finger.
        .idle = {"magazine", "magazine_front", "magazine_pusher"},
    };
}

}  // namespace kestan2::armoury
