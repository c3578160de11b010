#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> type89Parts() {
    // clang-format off
    return partsOf("89", {
        offered(tubeDot, "module_upper_b01"),
        {.id = "module_upper_b02", .name = "Rifle scope", .kp = 120, .accuracy = 0.8, .zoom = 4,
         .en = "A full-size scope on a mount that clamps over the\nreceiver, for the longest lanes of the range.",
         .ja = "機関部の上に固定するマウントに載せたライフルスコープ。\nレンジの遠い的にも届く。"},
        offered(suppressor, "muzzle01"),
        {.id = "handguard01", .name = "Rail handguard", .kp = 70, .stable = 0.2,
         .en = "An aluminium fore-end with rails above and below\nin place of the ribbed guard.",
         .ja = "リブ付きハンドガードと交換する、上下にレールを備えた\nアルミ製フォアエンド。"},
        {.id = "handguard02", .name = "Handguard OD", .colour = Colour::olive, .kp = 30,
         .en = "The ribbed handguard moulded in olive drab.",
         .ja = "オリーブドラブで成形したリブ付きハンドガード。"},
        {.id = "stock01", .name = "Stock OD", .colour = Colour::olive, .kp = 35,
         .en = "The fixed butt moulded in olive drab.",
         .ja = "オリーブドラブで成形した固定式ストック。"},
        {.id = "grip01", .name = "Grip OD", .colour = Colour::olive, .kp = 20,
         .en = "The grip moulded in olive drab.",
         .ja = "オリーブドラブで成形したグリップ。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
