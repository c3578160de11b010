#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> wa2000Parts() {
    // clang-format off
    return partsOf("wa2000", {
        {.id = "module_upper_b01", .name = "Long range scope", .kp = 170, .accuracy = 1, .zoom = 10,
         .en = "A ten-power scope with a 56 mm objective.\nIt reaches well past the rifle's own glass.",
         .ja = "対物56mmの10倍率スコープ。\n標準のスコープよりさらに遠くを狙える。"},
        offered(microDot, "module_upper_b02"),
        offered(holographicSight, "module_upper_b03"),
        offered(handStop, "module_lower_a01"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        {.id = "muzzle01", .name = "Slotted brake", .kp = 80, .stable = 0.4, .loud = true,
         .en = "A slotted brake that throws the blast to the sides.\nThe shooter hears it muffled.",
         .ja = "発射ガスを左右に逃がすスリット式ブレーキ。\n射手には発射音がこもって聞こえる。"},
        offered(suppressor, "muzzle02"),
    });
    // clang-format on
}

}  // namespace kestan2::items
