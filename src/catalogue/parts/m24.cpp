#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m24Parts() {
    // clang-format off
    return partsOf("m24", {
        {.id = "module_upper_b01", .name = "Target scope", .kp = 160, .accuracy = 1, .zoom = 14,
         .en = "A long 6.5-20x scope with a 50 mm objective.\nFor the smallest targets at the longest range.",
         .ja = "対物50mmの6.5-20倍率スコープ。\n遠距離の小さな的も狙い撃てる。"},
        offered(sniperShortScope, "module_upper_b02"),
        offered(holographicSight, "module_upper_b03"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(riflePowerSuppressor, "muzzle01"),
        {.id = "muzzle11", .name = "Muzzle brake", .kp = 70, .stable = 0.4, .loud = true,
         .en = "A slotted brake that turns the blast aside.\nThe shooter hears it muffled.",
         .ja = "発射ガスを横に逃がすスリット式ブレーキ。\n射手には発射音がこもって聞こえる。"},
        {.id = "reciever_lower01", .name = "Stock TN", .colour = Colour::tan, .kp = 60, .stable = 0.2,
         .en = "The fibreglass stock in desert tan.",
         .ja = "タンカラーのファイバーグラス製ストック。"},
        {.id = "reciever_lower02", .name = "Stock BK", .kp = 60, .stable = 0.2,
         .en = "The fibreglass stock in black, with a grey web.",
         .ja = "グレーの斑点が入った黒のファイバーグラス製ストック。"},
        {.id = "bipod01", .name = "Bipod TN", .colour = Colour::tan, .kp = 50, .stable = 0.2,
         .en = "The folding bipod, finished in desert tan.\nTap its legs to swing them down.",
         .ja = "タンカラー仕上げの折りたたみ式バイポッド。\n脚をタップすると展開する。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
