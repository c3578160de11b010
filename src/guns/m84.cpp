#include "guns/grenades.h"

namespace kestan2::armoury {

// The stun grenade: a perforated tube that goes off in a blinding flash and a bang, and is back in the hand
// as the white-out fades.
GunDefinition m84() {
    return handGrenade("m84", Grenade{.flash = Grenade::Flash{}},
                       Help{{{When::ringIn, "safety", Vec2{420, 180}}, {When::ringOut, "grenade", Vec2{400, 240}}}});
}

}  // namespace kestan2::armoury
