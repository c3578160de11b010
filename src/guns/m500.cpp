#include "guns/pistols.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

// Five-shot magnum revolver with a ported barrel under a full-length lug. The latch swings the cylinder out
// to the left; the rod throws out what is in it.
GunDefinition m500() {
    return {
        .id = "m500",
        .pivot = {600, 300},
        .parts = {"shadow",         "background_fire", "trigger",        "hammer",
                  "barrel",         "reciever",        "grip",           "magazinecatch",
                  "ejector",        "chamber1_live",   "chamber1_spent", "chamber2_live",
                  "chamber2_spent", "chamber3_live",   "chamber3_spent", "chamber4_live",
                  "chamber4_spent", "chamber5_live",   "chamber5_spent", "cylinder",
                  "flute1",         "flute2",          "flute3",         "flute4",
                  "flute5"},
        .mechanisms =
            {
                DoubleAction{.hammer = {.pivot = {553, 208}, .cockedAt = 45, .cockedByShot = false},
                             .trigger = {.pivot = {506, 214},
                                         .restAtFullCock = -20,
                                         .blockedAt = -4,
                                         .breaksAt = -35,
                                         .end = -38}},
                Cylinder{.axis = {427, 183},
                         .chamberRadius = 33,
                         .fluteRadius = 40,
                         .roundAt = {441, 183},
                         .swingsTo = {-12, 100},
                         .rodStroke = 50,
                         .tipsAbout = {560, 280},
                         .tipsBy = 35,
                         .turnsIn = 75ms},
                Muzzle{.flash = {.picture = "shared/images/background_fire2.png", .at = {-300, 200}},
                       .reports = pistolReports({.bore = {60, 150}, .flameScale = 2.2f})},
                PortSmoke{{.type = &Globals::Properties8,
                           .emission = {2},
                           .at = {98, 124},
                           .rises = true,
                           .scale = 2,
                           .isSmoke = true,
                           .after = 20ms,
                           .times = 40,
                           .every = 20ms}},
                Recoil{.kick = {90, 16},
                       .overshoot = {{-6, -2}, 350ms},
                       .restsIn = 200ms,
                       .blocksTrigger = true},
                Help{{{When::casesInBreech, "ejector", Vec2{322, 283}, Gesture::right},
                      {When::breechToLoad, "cylinder", Vec2{420, 290}},
                      {When::breechOpen, "cylinder", Vec2{420, 290}, Gesture::up},
                      {When::empty, "magazinecatch", Vec2{512, 187}, Gesture::left},
                      {When::chamberEmpty, "trigger", Vec2{503, 262}},
                      {When::uncocked, "hammer", Vec2{596, 120}, Gesture::down},
                      {When::ready, "trigger", Vec2{503, 262}}}},
            },
    };
}

}  // namespace kestan2::armoury
