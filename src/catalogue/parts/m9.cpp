#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m9Parts() {
    // clang-format off
    return partsOf("m9", {
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan,
         .members = {"slide02", "reciever03", "grip02", "muzzle01"},
         .en = "Tan all over, with a rail and a suppressor.",
         .ja = "レイルとサプレッサーを備えた\nタンカラーの砂漠仕様セット。"},
        {.id = "slide01", .name = "Stainless slide", .colour = Colour::silver, .kp = 50, .accuracy = 0.2,
         .en = "An open-topped slide in satin stainless steel.",
         .ja = "サテン仕上げのステンレス製スライド。"},
        {.id = "slide02", .name = "Combat slide TN", .colour = Colour::tan, .kp = 60, .accuracy = 0.4,
         .en = "A tan slide with added front serrations.",
         .ja = "フロントセレーション付きのタンカラースライド。"},
        {.id = "barrel01", .name = "Stainless barrel", .colour = Colour::silver, .kp = 45, .accuracy = 0.4,
         .en = "A match barrel that shines through the open slide.",
         .ja = "スライドの開口部から輝く競技用バレル。"},
        {.id = "reciever01", .name = "Silver frame", .colour = Colour::silver, .kp = 50, .stable = 0.2,
         .en = "An alloy frame, anodised in silver.",
         .ja = "シルバーのアルマイトを施した軽合金フレーム。"},
        {.id = "reciever02", .name = "Rail frame BK", .kp = 70, .stable = 0.4,
         .en = "A black frame with an accessory rail.",
         .ja = "アクセサリーレイルを備えた黒のフレーム。"},
        {.id = "reciever03", .name = "Rail frame TN", .colour = Colour::tan, .kp = 70, .stable = 0.4,
         .en = "A desert tan frame with an accessory rail.",
         .ja = "アクセサリーレイルを備えたタンカラーのフレーム。"},
        {.id = "grip01", .name = "Walnut grip", .colour = Colour::other, .kp = 45, .stable = 0.2,
         .en = "Checkered walnut panels.",
         .ja = "チェッカリング入りのウォールナット製グリップ。"},
        {.id = "grip02", .name = "Polymer grip TN", .colour = Colour::tan, .kp = 25, .stable = 0.4,
         .en = "Sharply checkered panels in desert tan.",
         .ja = "滑り止めの効いたタンカラーのグリップ。"},
        {.id = "hammer01", .name = "Skeleton hammer", .colour = Colour::silver, .kp = 25, .accuracy = 0.2,
         .en = "A lightened hammer that falls faster.",
         .ja = "肉抜きで軽くした、落ちの速いハンマー。"},
        {.id = "magazine01", .name = "Long magazine", .kp = 35, .stable = 0.2,
         .en = "A longer body that is quicker to grasp.\nIt holds the same fifteen rounds.",
         .ja = "つかみやすいロングマガジン。\n装弾数は15発のまま。"},
        {.id = "muzzle01", .name = "Suppressor BK", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A service can for the threaded barrel.\nHides the flash and softens the report.",
         .ja = "ねじ切りバレルに装着する軍用サプレッサー。\n発射炎を隠し、銃声を抑える。"},
        {.id = "undermodule01", .name = "Weapon light", .kp = 60, .stable = 0.2,
         .en = "A bright light that hangs under the frame.\nTap it to switch it; drag to focus the beam.",
         .ja = "フレーム下部に装着する高輝度ライト。\nタップで点灯、ドラッグで照射範囲を調整。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
