#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> ak47Parts() {
    // clang-format off
    return partsOf("ak47", {
        offered(sideMountScope, "module_upper_b01"),
        offered(sideMountDot, "module_upper_b02"),
        {.id = "muzzle01", .name = "Ported brake", .kp = 60, .stable = 0.4, .loud = true,
         .en = "A three-port brake in place of the slanted one.\nIt holds the muzzle down, but not the report.",
         .ja = "斜めカットのブレーキと交換する3ポートのブレーキ。\n銃口の跳ねは抑えるが、発射音はそのまま。"},
        offered(suppressor, "muzzle02"),
        {.id = "stock01", .name = "Polymer stock", .kp = 50, .stable = 0.2,
         .en = "The fixed butt moulded in black polymer.",
         .ja = "黒いポリマーで成形した固定式ストック。"},
        {.id = "handguard01", .name = "Polymer handguards", .kp = 40, .stable = 0.2,
         .en = "Upper and lower handguards in black polymer,\nribbed for the grip.",
         .ja = "黒いポリマー製の上下ハンドガード。\n握りやすいリブ付き。"},
        {.id = "bipod01", .name = "Bipod", .kp = 60, .stable = 0.4,
         .en = "A folding steel bipod that clamps to the barrel.\nIt steadies the aim at the range.",
         .ja = "銃身に固定する折りたたみ式のバイポッド。\nレンジでの照準を安定させる。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
