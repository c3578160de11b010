#include "guns/grenades.h"

namespace kestan2::armoury {

GunDefinition handGrenade(std::string id, Grenade grenade, Help help) {
    return {
        .id = std::move(id),
        .parts = grenadeParts,
        .variants = {},
        .mechanisms = {std::move(grenade), std::move(help)},
        // The rest of what the hand holds keeps the finger without working anything.
        .idle = {"trigger", "safety", "slide", "slidestop", "magazinecatch"},
        .spendsStock = false,
    };
}

}  // namespace kestan2::armoury
