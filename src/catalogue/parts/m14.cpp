#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m14Parts() {
    // clang-format off
    return partsOf("m14", {
        {.id = "module_upper_b01", .name = "Marksman scope", .kp = 140, .accuracy = 0.9, .zoom = 6,
         .en = "A six-power scope on a mount clamped to the receiver.\nThe iron sights stay clear beneath it.",
         .ja = "レシーバー側面に固定するマウントに載せた6倍率スコープ。\nアイアンサイトもそのまま使える。"},
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        offered(suppressor, "muzzle01"),
        offered(bipod, "bipod01"),
        {.id = "reciever_lower01", .name = "Fiberglass stock", .kp = 60, .stable = 0.2,
         .en = "The long stock moulded in black fiberglass.\nIt shrugs off rain and never swells.",
         .ja = "黒いグラスファイバー製のロングストック。\n雨に強く、湿気で歪むこともない。"},
        {.id = "stock01", .name = "Adjustable butt", .kp = 90, .stable = 0.4,
         .en = "A butt on a tube, with a cheek rest of its own.\nTap its latch for the length, its knob for the rest.",
         .ja = "チークレスト付きのチューブ式バットストック。\nラッチで長さを、ノブで頬当ての高さを調整する。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
