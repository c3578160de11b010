#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> xm8Parts() {
    // clang-format off
    return partsOf("xm8", {
        offered(holographicSight, "module_upper_b01"),
        offered(microDot, "module_upper_b02"),
        offered(tubeDot, "module_upper_b03"),
        offered(prismSight, "module_upper_b04"),
        offered(magnifier, "module_upper_c01"),
        {.id = "frontsight04", .name = "Low rail hump", .kp = 45, .accuracy = 0.2, .replacesFixedOptic = true,
         .en = "A low hump with a long rail in place of the optic.\nSights sit lower, nearer the bore.",
         .ja = "光学照準器の代わりにロングレールを備えたロー・ハンプ。\nサイトが銃身に近い低い位置に載る。"},
        offered(verticalGrip, "module_lower_a01"),
        offered(angledGrip, "module_lower_a02"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02"),
        offered(suppressor, "muzzle01"),
        offered(bipod, "bipod01"),
        {.id = "magazine01", .name = "Magazine SM", .kp = 25, .stable = 0.2,
         .en = "A magazine of dark smoked polymer.\nThe rounds still show through it.",
         .ja = "濃いスモークの透明ポリマー製マガジン。\n残弾は外から見える。"},
        {.id = "stock01", .name = "Fixed stock", .kp = 50, .stable = 0.6,
         .en = "A solid butt in the shell's own colour.\nIt does not fold, and it does not wobble.",
         .ja = "本体と同色の一体型ストック。\n折りたためないが、がたつきがない。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
