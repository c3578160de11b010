#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> acrParts() {
    // clang-format off
    return partsOf("acr", {
        offered(holographicSight, "module_upper_b01"),
        offered(microDot, "module_upper_b02"),
        offered(prismSight, "module_upper_b03"),
        offered(marksmanScope, "module_upper_b04"),
        offered(magnifier, "module_upper_c01"),
        offered(stirrupGrip, "module_lower_a01"),
        offered(angledGrip, "module_lower_a02"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(suppressor, "muzzle01"),
        offered(wrappedSuppressor, "muzzle02", "Suppressor OD", Colour::olive),
        offered(tanLauncher, "gl01"),
        offered(bipod, "bipod01"),
        offered(windowMagazine, "magazine01"),
        offered(polymerMagazine, "magazine02", "Magazine TN", Colour::tan),
        offered(tanStock, "stock01"),
        {.id = "stockpipe01", .name = "Stock base TN", .colour = Colour::tan, .kp = 30, .stable = 0.2,
         .en = "The hinged base of the stock, finished in desert tan.",
         .ja = "タンカラー仕上げのストック基部。"},
        offered(tanGrip, "grip01"),
        offered(tanHandguard, "handguard01"),
        {.id = "handguard02", .name = "Rail handguard", .kp = 50, .accuracy = 0.2, .stable = 0.2,
         .isNew = true,
         .en = "An aluminium fore-end with rails at its sides and below.",
         .ja = "側面と下面にレールを備えたアルミ製ハンドガード。"},
        offered(tanUpper, "reciever_upper01"),
        offered(tanLower, "reciever_lower01"),
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan, .isNew = true,
         .members = {"reciever_upper01", "reciever_lower01", "handguard01", "grip01", "stock01", "stockpipe01"},
         .en = "Receivers and furniture in matching desert tan.",
         .ja = "レシーバーと外装をタンカラーで揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
