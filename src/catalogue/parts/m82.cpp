#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m82Parts() {
    // clang-format off
    return partsOf("m82", {
        {.id = "module_upper_b01", .name = "Long range scope", .kp = 180, .accuracy = 1, .zoom = 10,
         .en = "A ten-power scope with a 56 mm objective.\nFor hits at a mile and beyond.",
         .ja = "対物56mmの10倍率スコープ。\n1マイル先の標的も狙える。"},
        offered(microDot, "module_upper_b02"),
        offered(holographicSight, "module_upper_b03"),
        offered(handStop, "module_lower_a01"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        {.id = "muzzle01", .name = "Round brake", .kp = 90, .stable = 0.4, .loud = true,
         .en = "A round two-port brake that sends the blast to the sides.\nThe shooter hears it muffled.",
         .ja = "発射ガスを左右に逃がす円筒形の2ポートブレーキ。\n射手には発射音がこもって聞こえる。"},
        {.id = "muzzle02", .name = "Heavy suppressor", .kp = 160, .accuracy = 0.2,
         .en = "A thick suppressor for the .50 calibre.\nIt tames both report and flash.",
         .ja = ".50口径用の大型サプレッサー。\n発射音と発射炎を抑える。"},
        {.id = "stock02", .name = "Adjustable butt", .kp = 70, .stable = 0.2,
         .en = "A butt that slides out in six steps.\nTap it to set the length of pull.",
         .ja = "6段階に伸縮するバットストック。\nタップで長さを調整する。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
