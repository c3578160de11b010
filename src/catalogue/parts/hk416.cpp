#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> hk416Parts() {
    // clang-format off
    return partsOf("hk416", {
        offered(microDot, "module_upper_b01"),
        offered(holographicSight, "module_upper_b02"),
        offered(combatScope, "module_upper_b03"),
        offered(prismSight, "module_upper_b04", "4x prism sight TN", Colour::tan),
        offered(magnifier, "module_upper_c01"),
        offered(stirrupGrip, "module_lower_a01"),
        offered(angledGrip, "module_lower_a02"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(suppressor, "muzzle01"),
        offered(wrappedSuppressor, "muzzle02", "Suppressor TN", Colour::tan),
        offered(longLauncher, "gl01"),
        offered(longLauncher, "gl02", "Long launcher TN", Colour::tan),
        offered(bipod, "bipod01"),
        offered(windowMagazine, "magazine01"),
        offered(polymerMagazine, "magazine02", "Magazine TN", Colour::tan),
        offered(tanStock, "stock01"),
        offered(cheekStock, "stock02"),
        offered(tanGrip, "grip01"),
        offered(tanHandguard, "handguard01"),
        offered(tanUpper, "reciever_upper01"),
        offered(tanLower, "reciever_lower01"),
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan,
         .members = {"reciever_upper01", "reciever_lower01", "handguard01", "grip01", "stock01"},
         .en = "Receivers and furniture in matching desert tan.",
         .ja = "レシーバーと外装をタンカラーで揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
