#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> mp5a4Parts() {
    // clang-format off
    return partsOf("mp5a4", {
        {.id = "module_upper_b01", .name = "Claw mount dot", .kp = 55, .accuracy = 0.4, .zoom = 1.2,
         .en = "A red dot sight on a claw mount that grips the receiver.\nSlide it along the top to suit your eye.",
         .ja = "レシーバーをつかむクローマウントに載せたドットサイト。\n上面に沿ってずらし、目に合わせられる。"},
        offered(holographicSight, "module_upper_b02"),
        offered(prismSight, "module_upper_b03"),
        offered(magnifier, "module_upper_c01"),
        offered(verticalGrip, "module_lower_a01"),
        offered(stubbyGrip, "module_lower_a02", "Stubby grip TN", Colour::tan),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2,
         .en = "A suppressor that locks onto the three lugs of the barrel.\nIt hushes the report and hides the flash.",
         .ja = "銃身の3ラグに固定するサプレッサー。\n発射音を抑え、発射炎を隠す。"},
        {.id = "lsilencer01", .name = "Integral silencer", .kp = 140, .accuracy = 0.2, .stable = 0.2,
         .en = "A ported barrel inside a long silencer and its own fore-end.\nThe quietest way to shoot the gun.",
         .ja = "多孔銃身を長いサイレンサーで包んだ一体型フォアエンド。\n最も静かに撃てる組み合わせ。"},
        {.id = "handguard01", .name = "Tri-rail handguard", .kp = 45, .stable = 0.2,
         .en = "A fore-end with rails on three sides\nfor a grip and a light.",
         .ja = "3面にレールを備えたハンドガード。\nグリップやライトを取り付けられる。"},
        {.id = "stock01", .name = "Sliding stock", .kp = 50, .stable = 0.2,
         .en = "A butt plate on two steel rods that slide into the receiver.\nTap it to change its length.",
         .ja = "2本のスチールロッドでレシーバーに収まるスライドストック。\nタップすると長さを変えられる。"},
        offered(bipod, "bipod01"),
        {.id = "pack01", .name = "Silent set", .isNew = true,
         .members = {"lsilencer01", "module_upper_b01", "stock01"},
         .en = "The integral silencer, a claw mount dot and a sliding stock.",
         .ja = "一体型サイレンサー、ドットサイト、伸縮ストックのセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
