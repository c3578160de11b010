#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m16a4Parts() {
    // clang-format off
    return partsOf("m16a4", {
        offered(tubeDot, "module_upper_b01"),
        offered(marksmanScope, "module_upper_b02"),
        offered(prismSight, "module_upper_b03"),
        offered(magnifier, "module_upper_c01"),
        offered(strongMagnifier, "module_upper_c02", "Magnifier 2x TN", Colour::tan),
        offered(carryHandle, "module_upper_a01"),
        offered(stirrupGrip, "module_lower_a01"),
        offered(stubbyGrip, "module_lower_a02", "Stubby grip OD", Colour::olive),
        offered(angledGrip, "module_lower_a04"),
        offered(handStop, "module_lower_a05", "Hand stop TN", Colour::tan),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(suppressor, "muzzle01"),
        offered(wrappedSuppressor, "muzzle02", "Suppressor OD", Colour::olive),
        offered(longLauncher, "gl01"),
        offered(bipod, "bipod01"),
        {.id = "magazine01", .name = "Straight magazine", .kp = 25, .stable = 0.2,
         .en = "A short, straight magazine in the style of the first M16s.",
         .ja = "初期のM16を思わせるストレートマガジン。"},
        offered(windowMagazine, "magazine02"),
        {.id = "stock01", .name = "Carbine stock", .kp = 35, .stable = 0.2,
         .en = "The carbine's six-position stock.\nTap it to change its length.",
         .ja = "カービン用の6段階伸縮ストック。\nタップすると長さを変えられる。"},
        offered(cheekStock, "stock02", "Cheek stock TN", Colour::tan),
        offered(fixedStock, "stock03", "Fixed stock OD", Colour::olive),
        {.id = "grip01", .name = "Grip OD", .colour = Colour::olive, .kp = 25, .stable = 0.2,
         .en = "The pistol grip, finished in olive drab.",
         .ja = "オリーブドラブ仕上げのピストルグリップ。"},
        offered(combatGrip, "grip02"),
        {.id = "handguard01", .name = "Handguard OD", .colour = Colour::olive, .kp = 35, .stable = 0.2,
         .en = "The fore-end, finished in olive drab.",
         .ja = "オリーブドラブ仕上げのハンドガード。"},
        {.id = "pack01", .name = "Jungle set", .colour = Colour::olive,
         .members = {"handguard01", "grip01", "stock03"},
         .en = "Fore-end, grip and stock in matching olive drab.",
         .ja = "ハンドガード、グリップ、ストックのセット。\nオリーブドラブで統一できる。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
