#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m93rParts() {
    // clang-format off
    return partsOf("m93r", {
        {.id = "pack01", .name = "Silver set", .colour = Colour::silver,
         .members = {"slide01", "reciever01", "grip01", "hammer01"},
         .en = "Silver steel with a black grip and a light hammer.",
         .ja = "シルバーの本体に黒のグリップと\n軽量ハンマーを合わせたセット。"},
        {.id = "slide01", .name = "Silver slide", .colour = Colour::silver, .kp = 55, .accuracy = 0.2,
         .en = "The heavy slide, plated in satin nickel.",
         .ja = "サテンニッケル仕上げのヘビースライド。"},
        {.id = "slide02", .name = "Slide OD", .colour = Colour::olive, .kp = 45, .accuracy = 0.2,
         .en = "The heavy slide, coated in olive drab.",
         .ja = "オリーブドラブに塗装したヘビースライド。"},
        {.id = "reciever01", .name = "Silver frame", .colour = Colour::silver, .kp = 55, .stable = 0.2,
         .en = "Frame and fore grip, plated in satin nickel.",
         .ja = "サテンニッケル仕上げのフレームとフォアグリップ。"},
        {.id = "reciever02", .name = "Frame OD", .colour = Colour::olive, .kp = 45, .stable = 0.2,
         .en = "Frame and fore grip, coated in olive drab.",
         .ja = "オリーブドラブのフレームとフォアグリップ。"},
        {.id = "grip01", .name = "Polymer grip BK", .kp = 30, .stable = 0.4,
         .en = "Checkered panels that hold through a burst.",
         .ja = "バースト射撃でも滑らない樹脂製グリップ。"},
        {.id = "grip02", .name = "Pearl grip", .colour = Colour::white, .kp = 70, .stable = 0.2,
         .en = "Polished mother-of-pearl panels.",
         .ja = "磨き上げた白蝶貝のグリップパネル。"},
        {.id = "hammer01", .name = "Skeleton hammer", .colour = Colour::silver, .kp = 25, .accuracy = 0.2,
         .en = "A lightened hammer that falls faster.",
         .ja = "肉抜きで軽くした、落ちの速いハンマー。"},
        {.id = "magazine01", .name = "Weighted magazine", .colour = Colour::silver, .kp = 40, .stable = 0.4,
         .en = "A heavy base pad steadies the burst.\nIt holds the same twenty rounds.",
         .ja = "重いベースパッドで連射を安定させる。\n装弾数は20発のまま。"},
        {.id = "muzzle01", .name = "Sleeve suppressor", .kp = 90, .accuracy = 0.2, .stable = 0.2,
         .en = "It slips over the barrel and seals the ports.\nHides the flash and softens the report.",
         .ja = "バレルのポートごと覆うサプレッサー。\n発射炎を隠し、銃声を抑える。"},
        {.id = "undermodule01", .name = "Compact light", .kp = 60, .stable = 0.2,
         .en = "A small light that sits ahead of the fore grip.\nTap it to switch it; drag to focus the beam.",
         .ja = "フォアグリップの前に装着する小型ライト。\nタップで点灯、ドラッグで照射範囲を調整。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
