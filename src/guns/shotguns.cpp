#include "guns/shotguns.h"

#include "ui/particle_presets.h"

namespace kestan2::armoury {

Ejector shotgunEjector(Vec2 port, std::optional<Vec2> shotPort) {
    return {
        .port = port,
        .shotPort = shotPort,
        .sheet = std::nullopt,
        .bodySize = {48, 18},
        .scale = 1,
        .slowPull = {.offCentre = {2, 5}, .back = {250, 350}, .up = {300, 400}},
        .pull = {.offCentre = {10, 30}, .back = {700, 900}, .up = {1600, 1800}},
        .shot = {.offCentre = {10, 20}, .back = {1000, 1200}, .up = {1600, 1800}},
        .spin = 0.5f,
        .smoke = {.emission = {1, 10ms}, .direction = 270},
    };
}

HandLoading tubeLoading() {
    return {.round = "loading_round",
            .from = {{40, 70}, 30},
            .into = {{-18, -16}, 0},
            .comesIn = 700ms,
            .dropsIn = 200ms,
            .opensIn = 0ms,
            .onlyWhenEmpty = false};
}

Muzzle shotgunMuzzle(Vec2 muzzle, Vec2 offset) {
    return {
        .flash = {.at = {-100, 240}, .time = 60ms},
        .reports =
            {{.puffs =
                  {
                      {.type = &Globals::Properties7, .emission = {4}, .at = muzzle, .ridesOnGun = true},
                      {.type = &Globals::Properties6,
                       .emission = {5},
                       .at = muzzle + offset,
                       .isSmoke = true,
                       .after = 40ms},
                  }}},
    };
}

Help shotgunHelp(const ShotgunControls& at) {
    return {.rows = {{When::toCycle, "slide", at.foreEnd, Gesture::right},
                     {When::onSafe, "safety", at.safety},
                     {When::boltBack, "slide", at.foreEndBack, Gesture::left},
                     {When::empty, "magazinecatch", at.port},
                     // Left partway, it is pulled on to the rear from where it stands; the trigger waits
                     // for it to come home.
                     {When::boltDrawn, "slide", at.foreEnd, Gesture::right, true},
                     {When::ready, "trigger", at.trigger},
                     {When::chamberEmpty, "slide", at.foreEnd, Gesture::right}}};
}

}  // namespace kestan2::armoury
