#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> ak102Parts() {
    // clang-format off
    return partsOf("ak102", {
        offered(sideMountScope, "module_upper_b01"),
        offered(sideMountDot, "module_upper_b02"),
        {.id = "muzzle01", .name = "Ported brake", .kp = 60, .stable = 0.4, .loud = true,
         .en = "A three-port brake in place of the flash hider.\nIt holds the short muzzle down, but not the report.",
         .ja = "フラッシュハイダーと交換する3ポートのブレーキ。\n短い銃口の跳ねは抑えるが、発射音はそのまま。"},
        offered(suppressor, "muzzle02"),
        {.id = "handguard01", .name = "Rail handguard", .kp = 70, .stable = 0.2,
         .en = "An aluminium fore-end with rails above and below\nin place of the polymer guards.",
         .ja = "ポリマー製ハンドガードと交換する、上下にレールを備えた\nアルミ製フォアエンド。"},
        {.id = "stock01", .name = "Fixed plum stock", .colour = Colour::other, .kp = 50, .stable = 0.4,
         .en = "The older solid butt in plum polymer, to match the\nmagazine. It does not fold.",
         .ja = "マガジンと同じプラム色のポリマー製固定ストック。\n折りたたみはできない。"},
        {.id = "grip01", .name = "Ergonomic grip TN", .colour = Colour::tan, .kp = 35, .stable = 0.2,
         .en = "A tan grip with a palm swell and a finger groove,\nstippled for a firm hold.",
         .ja = "手のひらに沿うふくらみと指掛かりを備えたタンカラーの\nグリップ。滑りにくい梨地仕上げ。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
