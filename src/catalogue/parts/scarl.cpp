#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> scarlParts() {
    // clang-format off
    return partsOf("scarl", {
        {.id = "module_upper_b03", .name = "4x scope", .kp = 110, .accuracy = 0.8, .zoom = 4,
         .en = "A rugged four-power combat scope.\nIt brings the far targets within reach.",
         .ja = "堅牢な4倍率のコンバットスコープ。\n遠くのターゲットも狙いやすい。"},
        {.id = "module_lower_a01", .name = "Vertical grip", .kp = 40, .stable = 0.4, .filter = "grip",
         .en = "A foregrip for the lower rail.\nIt keeps the muzzle down in automatic fire.",
         .ja = "下部レールに付けるフォアグリップ。\n連射時の銃口の跳ね上がりを抑える。"},
        {.id = "stockpipe02", .name = "Stock base TN", .colour = Colour::tan, .kp = 30, .stable = 0.2,
         .en = "The hinged base of the stock, in desert tan.",
         .ja = "タンカラーのストック基部。"},
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2,
         .en = "A quick-detach suppressor.\nIt tames both report and flash.",
         .ja = "素早く着脱できるサプレッサー。\n発射音と発射炎を抑える。"},
        {.id = "muzzle02", .name = "Suppressor TN", .colour = Colour::tan, .kp = 80, .accuracy = 0.2,
         .en = "A quick-detach suppressor in desert tan.\nIt tames both report and flash.",
         .ja = "タンカラーのサプレッサー。\n発射音と発射炎を抑える。"},
        {.id = "pack02", .name = "Desert set", .colour = Colour::tan, .members = {"stockpipe02", "muzzle02"},
         .en = "Matching parts in desert tan.",
         .ja = "タンカラーで揃えたパーツのセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
