#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> f2000Parts() {
    // clang-format off
    return partsOf("f2000", {
        offered(microDot, "module_upper_b01"),
        offered(marksmanScope, "module_upper_b02"),
        offered(holographicSight, "module_upper_b03"),
        offered(magnifier, "module_upper_c01"),
        offered(verticalGrip, "module_lower_a01"),
        offered(stubbyGrip, "module_lower_a02", "Stubby grip TN", Colour::tan),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(suppressor, "muzzle01"),
        offered(bipod, "bipod01"),
        offered(polymerMagazine, "magazine01"),
        {.id = "reciever_lower01", .name = "Shell TN", .colour = Colour::tan, .kp = 60, .stable = 0.2,
         .en = "The rounded shell, from the muzzle to the butt,\nmoulded in desert tan.",
         .ja = "銃口からストックまで一体の丸みを帯びたシェル。\nデザートタンで成形。"},
        {.id = "grip01", .name = "Grip TN", .colour = Colour::tan, .kp = 25, .stable = 0.2,
         .en = "The pistol grip and its full-hand guard, in desert tan.",
         .ja = "ピストルグリップと大型トリガーガードをタンで成形。"},
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan, .isNew = true,
         .members = {"reciever_lower01", "grip01", "module_lower_b02"},
         .en = "Shell, grip and light module in matching desert tan.",
         .ja = "シェル、グリップ、ライトモジュールをタンで揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
