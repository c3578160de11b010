#include "mechanics/gun_definition.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

using namespace mechanics;

// Six-barrel rotary machine gun on a pintle, fired from its spade grips and fed by a belt that never runs
// dry. Nothing on it is worked by hand but the trigger: each turn of the cluster fires a round, so it spends
// nothing from the stock, and it neither kicks nor shakes the phone.
GunDefinition m134() {
    constexpr Vec2 bore{86, 230};
    return {
        .id = "m134",
        .parts = {"shadow", "background_fire", "barell_seq", "muzzle", "hammer", "magazinecatch", "slide",
                  "rearsight", "grenade", "reciever", "trigger", "magazine", "magazine_ammo", "grip",
                  "safety"},
        .variants = {},
        .mechanisms =
            {
                RotaryBarrel{},
                Ejector{.port = {517, 260},
                        .sheet = Ejector::Sheet{.frameSize = {46, 7}, .frames = 8, .firstFrame = {0, 5}},
                        .bodySize = {46, 5},
                        .scale = 0.7f,
                        .shrinksIn = 500ms,
                        .shot = {.offCentre = {-100, 100}, .back = {-300, 300}, .up = {-150, 15}},
                        .firedCaseIsHeard = false,
                        .firedCaseSmokes = false,
                        .landingsHeard = 0.7f},
                Muzzle{.flash = {.picture = "shared/images/background_fire2.png",
                                 .at = {-250, 140},
                                 .time = 20ms},
                       .reports = {{.puffs = {{.type = &Globals::Properties2m,
                                               .emission = {4},
                                               .at = bore,
                                               .ridesOnGun = true}}}}},
                Help{{{When::ready, "trigger", Vec2{685, 235}}}},
            },
        // Only the trigger works; the other controls that it draws keep the finger.
        .idle = {"magazinecatch", "safety", "slide"},
        .spendsStock = false,
    };
}

}  // namespace kestan2::armoury
