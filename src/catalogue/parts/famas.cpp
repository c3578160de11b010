#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> famasParts() {
    // clang-format off
    return partsOf("famas", {
        offered(microDot, "module_upper_b01"),
        offered(marksmanScope, "module_upper_b02"),
        offered(holographicSight, "module_upper_b03"),
        offered(tubeDot, "module_upper_b04"),
        offered(magnifier, "module_upper_c01"),
        offered(strongMagnifier, "module_upper_c02", "Magnifier 2x TN", Colour::tan),
        offered(verticalGrip, "module_lower_a01"),
        offered(stubbyGrip, "module_lower_a02", "Stubby grip TN", Colour::tan),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(suppressor, "muzzle01"),
        {.id = "reciever_upper01", .name = "Handle TN", .colour = Colour::tan, .kp = 40, .stable = 0.2,
         .en = "The long carrying handle with its rail on top,\nmoulded in desert tan.",
         .ja = "上部にレールを備えた長いキャリングハンドル。\nデザートタンで成形。"},
        {.id = "reciever_lower01", .name = "Body TN", .colour = Colour::tan, .kp = 60, .stable = 0.2,
         .en = "The body from the guard to the butt,\nmoulded in desert tan.",
         .ja = "トリガーガードからストックまでのボディ。\nデザートタンで成形。"},
        {.id = "handguard01", .name = "Fore-end TN", .colour = Colour::tan, .kp = 35, .stable = 0.2,
         .en = "The ribbed fore-end that the bipod folds along,\nin desert tan.",
         .ja = "二脚を沿わせて畳むリブ付きフォアエンド。\nデザートタンで成形。"},
        {.id = "grip01", .name = "Grip TN", .colour = Colour::tan, .kp = 25, .stable = 0.2,
         .en = "The pistol grip inside the guard, in desert tan.",
         .ja = "トリガーガード内のピストルグリップ。タンで成形。"},
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan, .isNew = true,
         .members = {"reciever_lower01", "handguard01", "grip01"},
         .en = "Body, fore-end and grip in matching desert tan.",
         .ja = "ボディ、フォアエンド、グリップをタンで揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
