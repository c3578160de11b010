#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m4a1Parts() {
    // clang-format off
    return partsOf("m4a1", {
        offered(microDot, "module_upper_b01"),
        {.id = "module_upper_b02", .name = "Reflex sight", .kp = 35, .accuracy = 0.2, .zoom = 1.1,
         .en = "An open reflex sight with a single lens.\nNothing hides the edges of your view.",
         .ja = "レンズ1枚のオープンタイプのドットサイト。\n視界を遮らず、周囲を見渡せる。"},
        offered(marksmanScope, "module_upper_b03"),
        offered(combatScope, "module_upper_b04", "Combat scope TN", Colour::tan),
        offered(holographicSight, "module_upper_b05"),
        offered(prismSight, "module_upper_b06"),
        offered(tubeDot, "module_upper_b07"),
        offered(magnifier, "module_upper_c01"),
        offered(strongMagnifier, "module_upper_c02", "Magnifier 2x TN", Colour::tan),
        offered(carryHandle, "module_upper_a01"),
        {.id = "frontsight01", .name = "Flip-up sight", .kp = 30, .accuracy = 0.2,
         .en = "A folding front sight on a low gas block.\nTap it to fold it out of the way.",
         .ja = "ガスブロック一体型の可倒式フロントサイト。\nタップすると折りたためる。"},
        offered(stirrupGrip, "module_lower_a01"),
        offered(stubbyGrip, "module_lower_a02", "Stubby grip TN", Colour::tan),
        offered(angledGrip, "module_lower_a04"),
        offered(handStop, "module_lower_a05", "Hand stop TN", Colour::tan),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(suppressor, "muzzle01"),
        offered(wrappedSuppressor, "muzzle02", "Suppressor TN", Colour::tan),
        offered(longLauncher, "gl01"),
        offered(longLauncher, "gl02", "Long launcher TN", Colour::tan),
        offered(bipod, "bipod01"),
        offered(windowMagazine, "magazine01"),
        offered(polymerMagazine, "magazine02", "Magazine TN", Colour::tan),
        offered(cheekStock, "stock01"),
        {.id = "stock02", .name = "Light stock TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
         .en = "A sliding stock pared down to an open frame.\nTap it to change its length.",
         .ja = "フレーム構造の軽量な伸縮ストック。\nタップすると長さを変えられる。"},
        offered(fixedStock, "stock03"),
        offered(combatGrip, "grip01", "Combat grip TN", Colour::tan),
        offered(tanHandguard, "handguard01"),
        offered(tanUpper, "reciever_upper01"),
        offered(tanLower, "reciever_lower01"),
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan,
         .members = {"reciever_upper01", "reciever_lower01", "handguard01", "grip01", "stock02"},
         .en = "Receivers and furniture in matching desert tan.",
         .ja = "レシーバーと外装をタンカラーで揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
