#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> l96a1Parts() {
    // clang-format off
    return partsOf("l96a1", {
        {.id = "module_upper_b01", .name = "Target scope", .kp = 160, .accuracy = 1, .zoom = 12,
         .en = "A 3-12x scope with a 50 mm objective and turrets\nset for the longest ranges.",
         .ja = "対物50mmの3-12倍率スコープ。\n遠距離向けのターレットを備える。"},
        offered(sniperShortScope, "module_upper_b02"),
        offered(holographicSight, "module_upper_b03"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(riflePowerSuppressor, "muzzle01"),
        {.id = "muzzle11", .name = "Muzzle brake", .kp = 70, .stable = 0.4, .loud = true,
         .en = "A ported brake that turns the blast aside.\nThe shooter hears it muffled.",
         .ja = "発射ガスを横に逃がすポート式ブレーキ。\n射手には発射音がこもって聞こえる。"},
        {.id = "bipod01", .name = "Bipod BK", .kp = 50, .stable = 0.2,
         .en = "The folding bipod in black.\nTap its legs to swing them down.",
         .ja = "黒仕上げの折りたたみ式バイポッド。\n脚をタップすると展開する。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
