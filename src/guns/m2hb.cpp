#include "guns/precision.h"
#include "guns/rifles.h"

namespace kestan2::armoury {

// The .50 calibre heavy machine gun on its tripod. A belt of linked rounds comes up on the far side out of a
// can on the tripod, feeds from the left into the tray under the cover, and never runs out. The bolt is drawn
// by the retracting slide handle on the right side plate, which stays forward in fire, and the thumbs work
// the butterfly trigger between the spade grips: the gun fires for as long as it is pressed, slow and heavy.
// The safety is a small lever on the back plate.
GunDefinition m2hb() {
    return {
        .id = "m2hb",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 127.4f,
        .parts = {"shadow", "background_fire", "tripod", "barrel", "muzzle", "handguard", "trigger", "hammer",
                  "reciever_upper", "magazine", "reciever_lower", "slidestop", "slide", "grip", "safety"},
        .variants = {},
        .mechanisms =
            {
                chargingHandle(70),
                BoltRun{.pulled = -5, .cycleTime = 120ms, .cocksAt = 56},
                Belt{.pitch = {0, -12}},
                Lever{.pivot = {56, 176},
                      .positions = {{0, SafetyMode::unlock, SelectorMode::full},
                                    {-40, SafetyMode::lock, SelectorMode::none}},
                      .advancedBy = Gesture::tap,
                      .turnsIn = 150ms,
                      .clicksAt = Lever::Moment::start},
                Ejector{
                    .port = {270, 240},
                    .sheet = Ejector::Sheet{.frameSize = {46, 7}, .frames = 8, .period = {20, 100}},
                    .bodySize = {46, 7},
                    .shrinksTo = 1.05f,
                    .slowPull = {.offCentre = {-3, 3}, .back = {0, 20}, .up = {-120, -80}},
                    .pull = {.offCentre = {-3, 3}, .back = {0, 30}, .up = {-200, -150}},
                    .shot = {.offCentre = {-5, 5}, .back = {-20, 40}, .up = {-260, -200}},
                    .spin = 0.4f,
                    .firedCaseIsHeard = false,
                    .deflector = Vec2{270, 290},
                },
                precisionMuzzle(
                    {.boreY = 200, .fireX = 812, .smokeX = 800, .suppressorX = 812, .port = {270, 244}}),
                TickRecoil{.kick = {8, 0.4f}, .singleRestsIn = 90ms, .mounted = true},
                precisionHelp(
                    {.lever = {50, 172}, .handle = {302, 223}, .magazine = {186, 250}, .trigger = {44, 206}}),
            },
        .spendsStock = false,
    };
}

}  // namespace kestan2::armoury
