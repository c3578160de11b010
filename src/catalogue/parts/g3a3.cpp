#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> g3a3Parts() {
    // clang-format off
    return partsOf("g3a3", {
        {.id = "module_upper_b01", .name = "Claw mount scope", .kp = 120, .accuracy = 0.8, .zoom = 4,
         .en = "A four-power scope on a claw mount that locks\ninto the notches over the receiver.",
         .ja = "レシーバー上部の切り欠きに固定する\nクローマウント付き4倍スコープ。"},
        {.id = "module_upper_b02", .name = "Claw mount dot", .kp = 55, .accuracy = 0.4, .zoom = 1.2,
         .en = "A red dot sight on a claw mount.\nSlide it along the receiver to suit your eye.",
         .ja = "クローマウントに載せたドットサイト。\nレシーバーに沿ってずらし、目に合わせられる。"},
        offered(holographicSight, "module_upper_b03"),
        {.id = "module_upper_b04", .name = "Marksman scope", .kp = 150, .accuracy = 1, .zoom = 6,
         .en = "A six-power scope with a long eye relief on a claw mount.\nFor the far targets of a battle rifle.",
         .ja = "アイレリーフの長い6倍スコープをクローマウントに載せた。\nバトルライフルで遠くの的を狙う。"},
        offered(magnifier, "module_upper_c01"),
        offered(strongMagnifier, "module_upper_c02"),
        offered(verticalGrip, "module_lower_a01"),
        offered(stubbyGrip, "module_lower_a02", "Stubby grip TN", Colour::tan),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        {.id = "muzzle01", .name = "Suppressor", .kp = 90, .accuracy = 0.2,
         .en = "A long suppressor in place of the flash hider.\nIt hushes the heavy report and hides the flash.",
         .ja = "消炎器と交換する長いサプレッサー。\n重い発射音を抑え、発射炎を隠す。"},
        {.id = "handguard01", .name = "Wide handguard", .kp = 45, .stable = 0.2,
         .en = "The broad ribbed fore-end that fills the hand,\nwith room underneath for a bipod.",
         .ja = "手にしっかり収まる幅広のリブ付きハンドガード。\n下に二脚を付ける余地がある。"},
        {.id = "stock01", .name = "Marksman stock", .kp = 80, .stable = 0.4,
         .en = "A fixed stock with a raised cheek rest and a thick pad,\nfor a steady face behind a scope.",
         .ja = "頬当てを高くし、厚いパッドを付けた固定ストック。\nスコープの後ろで頬が安定する。"},
        {.id = "stock02", .name = "Tan stock", .colour = Colour::tan, .kp = 50, .stable = 0.2,
         .en = "The fixed polymer stock moulded in desert tan.",
         .ja = "デザートタンで成形した固定ポリマーストック。"},
        offered(bipod, "bipod01"),
        {.id = "pack01", .name = "Marksman set", .isNew = true,
         .members = {"module_upper_b04", "stock01", "bipod01"},
         .en = "The marksman scope, the marksman stock and a bipod.",
         .ja = "マークスマンスコープ、マークスマンストック、二脚のセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
