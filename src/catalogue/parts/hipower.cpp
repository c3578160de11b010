#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> hipowerParts() {
    // clang-format off
    return partsOf("hipower", {
        {.id = "pack01", .name = "Chrome set", .colour = Colour::silver,
         .members = {"slide01", "reciever01", "grip01", "trigger01"},
         .en = "Satin chrome with a black grip and a gold trigger.",
         .ja = "サテンクロームに黒のグリップと\n金のトリガーを合わせたセット。"},
        {.id = "slide01", .name = "Chrome slide", .colour = Colour::silver, .kp = 50, .accuracy = 0.2,
         .en = "A slide in hard-wearing satin chrome.",
         .ja = "傷に強いサテンクローム仕上げのスライド。"},
        {.id = "slide02", .name = "Engraved slide", .colour = Colour::other, .kp = 200, .accuracy = 0.2,
         .en = "Gold plate, engraved with a running vine.",
         .ja = "唐草模様を彫り込んだ金メッキのスライド。"},
        {.id = "reciever01", .name = "Chrome frame", .colour = Colour::silver, .kp = 50, .stable = 0.2,
         .en = "A frame in hard-wearing satin chrome.",
         .ja = "傷に強いサテンクローム仕上げのフレーム。"},
        {.id = "grip01", .name = "Thumb-rest grip BK", .kp = 30, .stable = 0.4,
         .en = "Black moulded panels with a shelf for the thumb.",
         .ja = "サムレスト付きの黒い樹脂製グリップ。"},
        {.id = "grip02", .name = "Thumb-rest grip OD", .colour = Colour::olive, .kp = 30, .stable = 0.4,
         .en = "Olive moulded panels with a shelf for the thumb.",
         .ja = "サムレスト付きのオリーブ色の樹脂製グリップ。"},
        {.id = "grip03", .name = "Pearl grip", .colour = Colour::white, .kp = 70, .stable = 0.2,
         .en = "Polished mother-of-pearl panels.",
         .ja = "磨き上げた白蝶貝のグリップパネル。"},
        {.id = "hammer01", .name = "Spur hammer", .colour = Colour::silver, .kp = 25, .stable = 0.2,
         .en = "The later spur hammer, easier to cock by thumb.",
         .ja = "親指で起こしやすい後期型のスパーハンマー。"},
        {.id = "trigger01", .name = "Gold trigger", .colour = Colour::other, .kp = 25, .accuracy = 0.2,
         .en = "A gold-plated trigger with a smoother pull.",
         .ja = "引き味の滑らかな金メッキのトリガー。"},
        {.id = "frontsight01", .name = "Fibre front sight", .kp = 25, .accuracy = 0.2,
         .en = "A red fibre gathers light and catches the eye.",
         .ja = "赤い集光ファイバーで狙いやすいフロントサイト。"},
        {.id = "rearsight01", .name = "Tangent sight", .kp = 45, .accuracy = 0.4,
         .en = "The military leaf, hopefully marked to 500 metres.",
         .ja = "500mまで目盛りを刻んだ軍用タンジェントサイト。"},
        {.id = "magazine01", .name = "Long magazine", .kp = 35, .stable = 0.2,
         .en = "A longer body that is quicker to grasp.\nIts capacity is unchanged.",
         .ja = "つかみやすいロングマガジン。\n装弾数は変わらない。"},
        {.id = "muzzle01", .name = "Fluted suppressor", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A light can, fluted to shed heat.\nHides the flash and softens the report.",
         .ja = "放熱用の溝を刻んだ軽量サプレッサー。\n発射炎を隠し、銃声を抑える。"},
        {.id = "undermodule01", .name = "Compact light", .kp = 60, .stable = 0.2,
         .en = "A bright light that hangs under the frame.\nTap it to switch it; drag to focus the beam.",
         .ja = "フレーム下部に装着する高輝度ライト。\nタップで点灯、ドラッグで照射範囲を調整。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
