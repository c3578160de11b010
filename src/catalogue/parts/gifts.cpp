// The parts that the login bonus and the lottery give away for guns without a scene.

#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m500Parts() {
    // clang-format off
    return partsOf("m500", {
        {.id = "grip01", .name = "Leopard grip", .colour = Colour::other, .kp = 60, .stable = 0.2, .noSell = true,
         .en = "A cushioned grip in leopard print.\nA gift for those who keep coming back.",
         .ja = "衝撃を和らげるヒョウ柄のグリップ。\nデイリーボーナス限定の一品。"},
        {.id = "magazinecatch01", .name = "Gold latch", .colour = Colour::other, .kp = 25,
         .en = "A gold-plated cylinder latch.",
         .ja = "金メッキのシリンダーラッチ。"},
        {.id = "hammer01", .name = "Gold hammer", .colour = Colour::other, .kp = 30, .accuracy = 0.2,
         .en = "A gold-plated hammer with a wide spur.",
         .ja = "指掛けの広い金メッキのハンマー。"},
        {.id = "pack01", .name = "Gold set", .colour = Colour::other, .members = {"magazinecatch01", "hammer01"},
         .en = "Gold-plated controls for the revolver.",
         .ja = "金メッキの操作パーツのセット。"},
    });
    // clang-format on
}

std::vector<ItemRecord> ak47Parts() {
    // clang-format off
    return partsOf("ak47", {
        {.id = "bipod01", .name = "Bipod", .kp = 60, .stable = 0.4,
         .en = "A folding steel bipod that clamps to the barrel.\nIt steadies the aim at the range.",
         .ja = "銃身に固定する折りたたみ式のバイポッド。\nレンジでの照準を安定させる。"},
    });
    // clang-format on
}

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
    });
    // clang-format on
}

}  // namespace kestan2::items
