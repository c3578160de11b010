#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> ppkParts() {
    // clang-format off
    return partsOf("ppk", {
        {.id = "pack01", .name = "Agent set",
         .members = {"slide01", "reciever01", "grip01", "muzzle01"},
         .en = "Black steel, walnut and a suppressor.\nDinner jacket not included.",
         .ja = "黒染めにウォールナット、そしてサプレッサー。\n諜報員のためのセット。"},
        {.id = "slide01", .name = "Blued slide", .kp = 45, .accuracy = 0.2,
         .en = "A slide in the deep blue of the early pistols.",
         .ja = "初期型を思わせる深い黒染めのスライド。"},
        {.id = "slide02", .name = "Engraved slide", .colour = Colour::other, .kp = 180, .accuracy = 0.2,
         .en = "Gold plate, engraved with a running vine.",
         .ja = "唐草模様を彫り込んだ金メッキのスライド。"},
        {.id = "reciever01", .name = "Blued frame", .kp = 45, .stable = 0.2,
         .en = "A frame in the deep blue of the early pistols.",
         .ja = "初期型を思わせる深い黒染めのフレーム。"},
        {.id = "reciever02", .name = "Gold frame", .colour = Colour::other, .kp = 160, .stable = 0.2,
         .en = "A gold-plated frame for a presentation piece.",
         .ja = "贈呈用モデルのための金メッキフレーム。"},
        {.id = "grip01", .name = "Walnut grip", .colour = Colour::other, .kp = 40, .stable = 0.4,
         .en = "Smooth walnut that wraps round the frame.",
         .ja = "フレームを包み込むウォールナット製グリップ。"},
        {.id = "grip02", .name = "Pearl grip", .colour = Colour::white, .kp = 70, .stable = 0.2,
         .en = "A grip of polished mother-of-pearl.",
         .ja = "磨き上げた白蝶貝のグリップ。"},
        {.id = "hammer01", .name = "Gold spur hammer", .colour = Colour::other, .kp = 30, .stable = 0.2,
         .en = "A gold spur, easier to cock by thumb.",
         .ja = "親指で起こしやすい金のスパーハンマー。"},
        {.id = "trigger01", .name = "Gold trigger", .colour = Colour::other, .kp = 25, .accuracy = 0.2,
         .en = "Smooths the long double-action pull.",
         .ja = "ダブルアクションの引き味を滑らかにする。"},
        {.id = "magazine01", .name = "Long magazine", .kp = 30, .stable = 0.2,
         .en = "A longer body with room for the little finger.\nIts capacity is unchanged.",
         .ja = "小指まで掛けられるロングマガジン。\n装弾数は変わらない。"},
        {.id = "muzzle01", .name = "Slim suppressor", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A slender can that suits the fixed barrel.\nHides the flash and softens the report.",
         .ja = "固定式バレルと相性の良い細身の円筒型。\n発射炎を隠し、銃声を抑える。"},
        {.id = "undermodule01", .name = "Pocket light", .kp = 60, .stable = 0.2,
         .en = "A small light that clamps to the trigger guard.\nTap it to switch it; drag to focus the beam.",
         .ja = "トリガーガードに固定する小型ライト。\nタップで点灯、ドラッグで照射範囲を調整。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
