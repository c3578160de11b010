#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m870Parts() {
    // clang-format off
    return partsOf("m870", {
        {.id = "stock01", .name = "Wood stock", .colour = Colour::other, .kp = 50, .stable = 0.4,
         .en = "An oiled walnut stock with a rubber pad.",
         .ja = "ラバーパッド付きのウォールナット製ストック。"},
        {.id = "slide01", .name = "Wood forend", .colour = Colour::other, .kp = 40, .stable = 0.2,
         .en = "A ribbed walnut forend for a sure stroke.",
         .ja = "滑り止めの溝を刻んだ木製フォアエンド。"},
        {.id = "pack01", .name = "Wood set", .colour = Colour::other, .members = {"stock01", "slide01"},
         .en = "Classic walnut furniture.",
         .ja = "クラシックな木製パーツのセット。"},
        {.id = "stock02", .name = "Stock TN", .colour = Colour::tan, .kp = 40, .stable = 0.2,
         .en = "The synthetic stock in desert tan.",
         .ja = "タンカラーの樹脂製ストック。"},
        {.id = "slide02", .name = "Forend TN", .colour = Colour::tan, .kp = 30, .stable = 0.1,
         .en = "The ribbed synthetic forend in desert tan.",
         .ja = "タンカラーの樹脂製フォアエンド。"},
        {.id = "barrel01", .name = "Vent rib barrel", .kp = 90, .accuracy = 0.4,
         .en = "A barrel with a ventilated rib and a middle bead.\nThe eye runs straight along it to the target.",
         .ja = "ベンチレーテッドリブと中間ビード付きのバレル。\n視線がまっすぐ標的へ導かれる。"},
        {.id = "reciever01", .name = "Receiver SV", .colour = Colour::silver, .kp = 80,
         .en = "The steel receiver with a bright nickel finish.",
         .ja = "ニッケルメッキで輝くスチール製レシーバー。"},
        {.id = "trigger01", .name = "Gold trigger", .colour = Colour::other, .kp = 30,
         .en = "A gold-plated trigger with a crisp break.",
         .ja = "キレの良い金メッキのトリガー。"},
        offered(tubeLight, "undermodule01"),
        offered(tubeLight, "undermodule02", "Tube light TN", Colour::tan),
    });
    // clang-format on
}

}  // namespace kestan2::items
