#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> tar21Parts() {
    // clang-format off
    return partsOf("tar21", {
        offered(microDot, "module_upper_b01"),
        offered(marksmanScope, "module_upper_b02"),
        offered(holographicSight, "module_upper_b03"),
        offered(magnifier, "module_upper_c01"),
        offered(strongMagnifier, "module_upper_c02", "Magnifier 2x OD", Colour::olive),
        offered(stirrupGrip, "module_lower_a01"),
        offered(stubbyGrip, "module_lower_a02", "Stubby grip OD", Colour::olive),
        offered(angledGrip, "module_lower_a04"),
        offered(handStop, "module_lower_a05", "Hand stop OD", Colour::olive),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module OD", Colour::olive),
        offered(suppressor, "muzzle01"),
        offered(wrappedSuppressor, "muzzle02", "Suppressor OD", Colour::olive),
        offered(longLauncher, "gl01"),
        offered(bipod, "bipod01"),
        offered(windowMagazine, "magazine01"),
        offered(polymerMagazine, "magazine02", "Magazine OD", Colour::olive),
        {.id = "stock01", .name = "Thick butt pad", .kp = 35, .stable = 0.4,
         .en = "A deeper rubber pad on the spacers of the butt.\nTap it to change the length of pull.",
         .ja = "スペーサーに取り付ける厚手のラバーパッド。\nタップすると長さを変えられる。"},
        {.id = "stock03", .name = "Fixed butt plate", .kp = 30, .stable = 0.4,
         .en = "A solid plate in place of the spacers.\nIt does not adjust, and it does not rattle.",
         .ja = "スペーサーの代わりに付ける固定式バットプレート。\n長さは変えられないが、がたつきがない。"},
        {.id = "handguard01", .name = "Fore-end OD", .colour = Colour::olive, .kp = 35, .stable = 0.2,
         .en = "The fore-end with its handle slot, moulded in olive drab.",
         .ja = "コッキングハンドルの溝を備えたOD色のフォアエンド。"},
        {.id = "reciever_lower01", .name = "Body OD", .colour = Colour::olive, .kp = 60, .stable = 0.2,
         .en = "The long polymer body, from the trigger guard to the butt,\nmoulded in olive drab.",
         .ja = "トリガーガードからストックまで一体のボディ。\nOD色で成形。"},
        {.id = "grip01", .name = "Grip OD", .colour = Colour::olive, .kp = 25, .stable = 0.2,
         .en = "The pistol grip, moulded in olive drab.",
         .ja = "OD色で成形したピストルグリップ。"},
        {.id = "pack01", .name = "Olive set", .colour = Colour::olive, .isNew = true,
         .members = {"reciever_lower01", "handguard01", "grip01"},
         .en = "Body, fore-end and grip in matching olive drab.",
         .ja = "ボディ、フォアエンド、グリップをOD色で揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
