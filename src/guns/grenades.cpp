#include "guns/grenades.h"

namespace kestan2::armoury {

GunDefinition handGrenade(std::string id, Grenade grenade, Help help) {
    return {
        .id = std::move(id),
        .parts = grenadeParts,
        .variants = {},
        .mechanisms = {std::move(grenade), std::move(help)},
        .spendsStock = false,
    };
}

}  // namespace kestan2::armoury
