#include "guns/pistols.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

// Gas-operated magnum with a fixed barrel. Its port is wide enough to watch each round being fed.
GunDefinition deserteagle() {
    return {
        .id = "deserteagle",
        .pivot = {850, 200},
        .offset = {0, -10},
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo",
                  "anm_barret", "slide_bg", "hammer", "reciever", "barrel", "muzzle", "muzzle_lightup",
                  "slide", "safety", "grip", "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                Slide{.carries = {"slide", "safety"},
                      .carriesByHand = {"slide_bg"},
                      .travel = 142,
                      .ejectsAt = 127,
                      .pullSounds = pullSounds(-58, 122),
                      .stiffBand = {42, 72},
                      .shortStrokeBelow = 142,
                      .returnsIn = 120ms,
                      .shotThrowsTo = 142,
                      .heldOpenAt = 137,
                      .tapFreesIt = true,
                      .stop = {.pivot = {522, 205}, .angle = -5}},
                SingleAction{.hammer = {.pivot = {690, 186},
                                        .cockedAt = 55,
                                        .halfFrom = 15,
                                        .slideBack = {30ms, 1},
                                        .slideForth = {30ms, 1},
                                        .slideBeyond = {30ms, 10}},
                             .trigger = {.blade = {Vec2{500, 192}},
                                         .pulled = -10,
                                         .slack = SingleAction::Trigger::Slack::onSafe},
                             .thumb =
                                 SingleAction::Thumb{
                                     .lowersIn = 200ms, .easing = Easing::inOutQuad, .triggerTravel = -10}},
                Lever{.pivot = {661, 132},
                      .positions = {{.safety = SafetyMode::unlock}, {-33, SafetyMode::lock}},
                      .advancedBy = Gesture::down,
                      .turnsIn = 40ms},
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {100, 500}, .entersAt = {5, 20}}),
                            .keepsItsLook = true},
                FeedCartridge{.onMagazine = {{578, 145}, 5},
                              .tipped = {{568, 120}, 20},
                              .chambered = {{448, 119}, 0},
                              .stripsBeyond = 127},
                Ejector{.port = {560, 110},
                        .sheet = std::nullopt,
                        .bodySize = {130, 44},
                        .alpha = 1,
                        .shrinksTo = 0.6f,
                        .slowPull = {.offCentre = {30, 40}, .back = {1000, 1100}, .up = {550, 600}},
                        .pull = {.offCentre = {30, 50}, .back = {3000, 3000}, .up = {5800, 6000}},
                        .shot = {.offCentre = {40, 60}, .back = {10000, 10000}, .up = {7800, 8000}},
                        .spin = 0.6f},
                Muzzle{.flash = {.picture = "shared/images/background_fire2.png", .at = {-300, 240}},
                       .reports = pistolReports(
                           {.bore = {84, 109}, .suppressorEnd = Vec2{-238, 109}, .flameScale = 2})},
                PortSmoke{{.type = &Globals::Properties8,
                           .emission = {2},
                           .at = {540, 80},
                           .rises = true,
                           .scale = 2,
                           .isSmoke = true,
                           .after = 20ms,
                           .times = 50,
                           .every = 20ms}},
                Recoil{.kick = {120, 10},
                       .riseAddsUp = true,
                       .overshoot = {{-5, -1}, 300ms},
                       .restsIn = 150ms,
                       .blocksTrigger = true},
                pistolLight({245, 230}),
                Help{{{When::halfCocked, "hammer", Vec2{730, 145}},
                      {When::uncocked, "hammer", Vec2{725, 130}},
                      {When::onSafe, "safety", Vec2{630, 155}, Gesture::up},
                      {When::chamberEmpty, "slide", Vec2{525, 155}, Gesture::right},
                      {When::heldOpen, "slidestop", Vec2{580, 192}, Gesture::down},
                      {When::empty, "magazinecatch", Vec2{546, 271}},
                      {When::ready, "trigger", Vec2{495, 250}}}},
            },
    };
}

}  // namespace kestan2::armoury
