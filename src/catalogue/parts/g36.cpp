#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> g36Parts() {
    // clang-format off
    return partsOf("g36", {
        offered(holographicSight, "module_upper_b01"),
        offered(microDot, "module_upper_b02"),
        offered(magnifier, "module_upper_c01"),
        {.id = "frontsight04", .name = "Low rail handle", .kp = 45, .accuracy = 0.2, .replacesFixedOptic = true,
         .en = "A low carry handle with a long rail in place of the optic.\nSights sit lower, nearer the bore.",
         .ja = "光学照準器の代わりにロングレールを備えたロー・ハンドル。\nサイトが銃身に近い低い位置に載る。"},
        offered(verticalGrip, "module_lower_a01"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02"),
        offered(suppressor, "muzzle01"),
        offered(bipod, "bipod01"),
        {.id = "magazine01", .name = "Magazine SM", .kp = 25, .stable = 0.2,
         .en = "A magazine of smoked clear polymer.\nThe rounds still show through it.",
         .ja = "スモークがかった透明ポリマー製マガジン。\n残弾は外から見える。"},
        {.id = "stock01", .name = "Fixed stock", .kp = 50, .stable = 0.6,
         .en = "A solid polymer butt in place of the folding one.\nIt does not fold, and it does not wobble.",
         .ja = "折りたたみ式に代わる一体型のポリマー製ストック。\n折りたためないが、がたつきがない。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
