#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> umpParts() {
    // clang-format off
    return partsOf("ump", {
        offered(holographicSight, "module_upper_b01"),
        offered(microDot, "module_upper_b02"),
        offered(prismSight, "module_upper_b03"),
        offered(magnifier, "module_upper_c01"),
        offered(verticalGrip, "module_lower_a01"),
        offered(stubbyGrip, "module_lower_a02"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02"),
        {.id = "muzzle01", .name = "Suppressor", .kp = 85, .accuracy = 0.2,
         .en = "A fat suppressor for the slow, heavy .45.\nIt turns the report into a dull thump.",
         .ja = "重く遅い.45口径に合わせた太いサプレッサー。\n発射音を鈍い音に変える。"},
        offered(bipod, "bipod01"),
        {.id = "magazine01", .name = "Clear magazine", .kp = 25, .stable = 0.2,
         .en = "A magazine of clear polymer with a coloured follower.\nEvery round shows through its walls.",
         .ja = "色付きフォロワーの透明ポリマー製マガジン。\n全ての弾が外から見える。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
