#include <fmt/core.h>

#include "guns/rifles.h"

namespace kestan2::armoury {
namespace {

// The rounds seen through the magazine's walls, one picture for each two.
Names magazineWindow() {
    Names images;
    for (int pair = 1; pair < 30; pair += 2) images.push_back(fmt::format("mag_{}_{}", pair, pair + 1));
    return images;
}

Names partsWithWindow() {
    // The rounds lie behind the magazine's clear walls.
    Names parts{"shadow", "background_fire", "trigger"};
    for (std::string& image : magazineWindow()) parts.push_back(std::move(image));
    parts.insert(parts.end(),
                 {"magazine", "barrel", "muzzle", "stock", "reciever_upper", "reciever_lower",
                  "magazinecatch", "slide", "safety", "slidestop", "slidestop_on", "gl_ammo", "gl_ammo_none",
                  "gl_barret", "gl_barrel", "gl_trigger", "gl", "module_upper_c", "module_upper_b"});
    return parts;
}

}  // namespace

// Bullpup with a scope in its carrying handle, a see-through magazine behind the grip, a cross-bolt safety
// and a foregrip that folds forward. The launcher takes the foregrip's place.
GunDefinition aug() {
    const Vec2 offset{0, -20};
    const Fitted railed{"reciever_upper", {"aug_reciever_upper01"}};
    Launcher launcher = slimLauncher(
        {.muzzle = {59, 240}, .seat = {207, 240}, .breech = {245, 240}, .offset = offset}, {315, 236}, {});
    launcher.travel = 72;
    launcher.sounds = {{62, 90, "gl_open", Launcher::SoundBand::Way::opening},
                       {-18, 2, "gl_close", Launcher::SoundBand::Way::closing}};
    Slide chargingStroke = chargingHandle(92);
    chargingStroke.cycleTime = 30ms;
    const Vec2 handle{310, 200};

    return {
        .id = "aug",
        .pivot = {600, 400},
        .offset = offset,
        .gravity = 127.4f,
        .parts = partsWithWindow(),
        // The foregrip comes off for the launcher.
        .variants = {longBarrel, {"stock", "_off", {{"gl"}}}, {"module_upper_b", "_rail", {railed}}},
        .mechanisms =
            {
                chargingStroke,
                BoltRun{.pulled = 3, .cycleTime = 30ms, .cocksAt = 92},
                Lever{.pivot = {432, 234},
                      .positions =
                          {{.safety = SafetyMode::unlock, .selector = SelectorMode::full},
                           {.safety = SafetyMode::lock, .selector = SelectorMode::none, .shift = {1, -1}}},
                      .advancedBy = Gesture::tap,
                      .turnsIn = 0ms,
                      .clicksAt = Lever::Moment::start,
                      .actsAt = Lever::Moment::start,
                      .needs = Lever::Needs::slideReady},
                BoxMagazine{.releasedBy = {"magazine", "magazinecatch"},
                            .carries = magazineWindow(),
                            .press = {.shift = {3, 0}},
                            .legs =
                                {
                                    {.to = {-1, 5}, .time = 50ms, .sound = "mag_false"},
                                    {.to = {1, 10}, .time = 50ms},
                                    {.to = {1, 1200}, .turnedTo = -24, .time = 800ms},
                                    {.to = {1, 1200}, .time = 200ms, .mark = BoxMagazine::Mark::filled},
                                    {.to = {0, 20},
                                     .time = 1000ms,
                                     .easing = Easing::inOutQuad,
                                     .mark = BoxMagazine::Mark::newMagazine},
                                    {.time = 200ms,
                                     .easing = Easing::inOutQuad,
                                     .mark = BoxMagazine::Mark::seated,
                                     .sound = "mag_true"},
                                }},
                SeenRounds{.images = magazineWindow(), .roundsEach = 2},
                [&] {
                    Ejector ejector = highEjector();
                    ejector.port = Vec2{540, 215} + offset;
                    ejector.shrinksTo = 0.7f;
                    ejector.shrinksIn = 300ms;
                    ejector.sheet->period = {10, 50};
                    ejector.slowPull = {.offCentre = {2, 5}, .back = {100, 110}, .up = {90, 100}};
                    ejector.pull = {.offCentre = {6, 12}, .back = {200, 300}, .up = {400, 500}};
                    ejector.shot = {.offCentre = {7, 15}, .back = {300, 400}, .up = {500, 600}};
                    return ejector;
                }(),
                rifleMuzzle({.bore = {30, 205}, .smokeX = 70, .suppressorX = -110, .offset = offset}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {508, 125},
                                   .bounds = {{{"aug_module_upper_b01"}, 359, 486, railed},
                                              {{"aug_module_upper_b02"}, 376, 482, railed},
                                              {{}, 470, 520}}},
                                  {.slot = "module_upper_c",
                                   .home = {508, 125},
                                   .bounds = {{{}, 373, 505, railed}, {{}, 0, 800}}}}},
                FoldingPart{.limbs = {{.part = "stock", .pivot = {298, 234}, .turnedAngle = 90}},
                            .drops = FoldingPart::Drop{.by = {0, 5}},
                            .turnsIn = 300ms,
                            .easing = Easing::outQuad,
                            .sound = "stock",
                            .heard = FoldingPart::Heard::atTap},
                launcher,
                // Held open, it is the handle that closes the bolt on a fresh magazine.
                Help{.rows = {{When::uncocked, "slide", handle, Gesture::right},
                              {When::onSafe, "safety", Vec2{432, 234}},
                              {When::chamberEmpty, "slide", handle, Gesture::right},
                              {When::heldOpen, "slide", handle, Gesture::right},
                              {When::empty, "magazinecatch", Vec2{605, 275}},
                              {When::ready, "trigger", Vec2{405, 246}}},
                     .poll = 500ms},
            },
    };
}

}  // namespace kestan2::armoury
