#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m3Parts() {
    // clang-format off
    return partsOf("m3", {
        offered(tubeDot, "module_upper_b01"),
        offered(holographicSight, "module_upper_b02"),
        offered(microDot, "module_upper_b03"),
        offered(tubeLight, "undermodule01"),
        offered(tubeLight, "undermodule02", "Tube light TN", Colour::tan),
        {.id = "stock01", .name = "Stock TN", .colour = Colour::tan, .kp = 50, .stable = 0.2,
         .en = "The pistol-grip stock in desert tan.",
         .ja = "タンカラーのピストルグリップストック。"},
        {.id = "slide01", .name = "Forend TN", .colour = Colour::tan, .kp = 30, .stable = 0.1,
         .en = "The slim fore-end in desert tan, switch ring and all.",
         .ja = "切替リング付きのタンカラーのフォアエンド。"},
        {.id = "reciever01", .name = "Receiver TN", .colour = Colour::tan, .kp = 70,
         .en = "The alloy receiver, anodised in desert tan.",
         .ja = "タンカラーにアルマイト処理した合金製レシーバー。"},
        {.id = "trigger01", .name = "Gold trigger", .colour = Colour::other, .kp = 30,
         .en = "A gold-plated trigger with a crisp break.",
         .ja = "キレの良い金メッキのトリガー。"},
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan, .members = {"stock01", "slide01", "reciever01"},
         .en = "Stock, fore-end and receiver in desert tan.",
         .ja = "ストック・フォアエンド・レシーバーのタンカラーセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
