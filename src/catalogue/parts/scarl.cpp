#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> scarlParts() {
    // clang-format off
    return partsOf("scarl", {
        offered(holographicSight, "module_upper_b01"),
        offered(microDot, "module_upper_b02"),
        offered(prismSight, "module_upper_b03", "4x prism sight TN", Colour::tan),
        offered(marksmanScope, "module_upper_b04"),
        offered(magnifier, "module_upper_c01"),
        offered(stirrupGrip, "module_lower_a01", "Vertical grip TN", Colour::tan),
        offered(angledGrip, "module_lower_a02"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(suppressor, "muzzle01"),
        offered(wrappedSuppressor, "muzzle02", "Suppressor TN", Colour::tan),
        offered(tanLauncher, "gl01"),
        offered(bipod, "bipod01"),
        offered(windowMagazine, "magazine01"),
        {.id = "magazine02", .name = "Magazine TN", .colour = Colour::tan, .kp = 25, .stable = 0.2,
         .en = "The thirty-round magazine, finished in desert tan.",
         .ja = "タンカラー仕上げの30連マガジン。"},
        {.id = "stock01", .name = "Stock BK", .kp = 35, .stable = 0.2,
         .en = "The stock, finished in black.",
         .ja = "ブラック仕上げのストック。"},
        {.id = "stock02", .name = "Stock OD", .colour = Colour::olive, .kp = 35, .stable = 0.2,
         .en = "The stock, finished in olive drab.",
         .ja = "オリーブドラブ仕上げのストック。"},
        {.id = "stockpipe01", .name = "Stock base BK", .kp = 30, .stable = 0.2,
         .en = "The hinged base of the stock, finished in black.",
         .ja = "ブラック仕上げのストック基部。"},
        {.id = "stockpipe02", .name = "Stock base OD", .colour = Colour::olive, .kp = 30, .stable = 0.2,
         .en = "The hinged base of the stock, finished in olive drab.",
         .ja = "オリーブドラブ仕上げのストック基部。"},
        {.id = "grip01", .name = "Grip BK", .kp = 25, .stable = 0.2,
         .en = "The pistol grip, finished in black.",
         .ja = "ブラック仕上げのピストルグリップ。"},
        offered(combatGrip, "grip02", "Combat grip OD", Colour::olive),
        {.id = "reciever_upper01", .name = "Upper BK", .kp = 45, .accuracy = 0.2,
         .en = "The upper receiver, finished in black.",
         .ja = "ブラック仕上げのアッパーレシーバー。"},
        {.id = "reciever_lower01", .name = "Lower BK", .kp = 45, .stable = 0.2,
         .en = "The lower receiver, finished in black.",
         .ja = "ブラック仕上げのロアレシーバー。"},
        {.id = "pack01", .name = "Night set",
         .members = {"reciever_upper01", "reciever_lower01", "grip01", "stock01", "stockpipe01"},
         .en = "Receivers and furniture in matching black.",
         .ja = "レシーバーと外装をブラックで揃えるセット。"},
        {.id = "pack02", .name = "Woodland set", .colour = Colour::olive,
         .members = {"grip02", "stock02", "stockpipe02"},
         .en = "Grip and stock in matching olive drab.",
         .ja = "グリップとストックをオリーブドラブで揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
