#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> svdParts() {
    // clang-format off
    return partsOf("svd", {
        {.id = "module_upper_b01", .name = "Variable scope", .kp = 160, .accuracy = 1, .zoom = 8,
         .en = "A three- to ten-power scope on a side-rail bracket.\nIt leaves the iron sights free beneath it.",
         .ja = "サイドレール用マウントに載せた3〜10倍率スコープ。\n下のアイアンサイトも使える。"},
        offered(combatScope, "module_upper_b02"),
        offered(microDot, "module_upper_b03"),
        offered(weaponLight, "module_lower_b01"),
        {.id = "muzzle01", .name = "Slotted brake", .kp = 70, .stable = 0.4, .loud = true,
         .en = "A long brake with side slots in place of the flash hider.\nIt tames the jump, but not the report.",
         .ja = "消炎器と交換する側面スロット付きのロングブレーキ。\n反動は抑えるが、発射音はそのまま。"},
        offered(suppressor, "muzzle02"),
        {.id = "stock01", .name = "Polymer stock", .kp = 60, .stable = 0.2,
         .en = "The skeleton stock moulded in black polymer,\nwith the cheek rest cast in.",
         .ja = "黒いポリマーで成形したスケルトンストック。\n頬当ても一体になっている。"},
        {.id = "handguard01", .name = "Polymer handguard", .kp = 40, .stable = 0.2,
         .en = "The ventilated handguard in black polymer.\nIt does not swell in the rain.",
         .ja = "黒いポリマー製の放熱孔付きハンドガード。\n雨でも膨らまない。"},
        offered(bipod, "bipod01"),
    });
    // clang-format on
}

}  // namespace kestan2::items
