#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> derringerParts() {
    // clang-format off
    return partsOf("derringer", {
        {.id = "pack01", .name = "Gambler set", .colour = Colour::other,
         .members = {"barrel02", "reciever02", "grip01", "hammer01"},
         .en = "Gold and pearl, for the riverboat card table.",
         .ja = "金とパールで飾った、賭博師好みのセット。"},
        {.id = "barrel01", .name = "Blued barrels", .kp = 40, .accuracy = 0.2,
         .en = "Dark barrels that give away no glint.",
         .ja = "光を反射しにくい黒染めのバレル。"},
        {.id = "barrel02", .name = "Engraved barrels", .colour = Colour::other, .kp = 140, .accuracy = 0.2,
         .en = "Gold-plated barrels, engraved with a vine.",
         .ja = "唐草模様を彫り込んだ金メッキのバレル。"},
        {.id = "reciever01", .name = "Blued frame", .kp = 40, .stable = 0.2,
         .en = "A dark frame that vanishes in a waistcoat.",
         .ja = "懐に忍ばせても目立たない黒染めのフレーム。"},
        {.id = "reciever02", .name = "Gold frame", .colour = Colour::other, .kp = 140, .stable = 0.2,
         .en = "An engraved frame, plated with gold.",
         .ja = "彫刻に金メッキを施したフレーム。"},
        {.id = "grip01", .name = "Pearl grip", .colour = Colour::white, .kp = 60, .stable = 0.2,
         .en = "Polished mother-of-pearl panels.",
         .ja = "磨き上げた白蝶貝のグリップパネル。"},
        {.id = "grip02", .name = "Hard rubber grip", .kp = 25, .stable = 0.4,
         .en = "Checkered hard rubber that stays put in the palm.",
         .ja = "手の中で滑らないハードラバー製グリップ。"},
        {.id = "grip03", .name = "Card suit grip", .colour = Colour::white, .kp = 70, .stable = 0.2,
         .en = "Bone-white panels, inlaid with a spade and a heart.",
         .ja = "スペードとハートを象嵌した白いグリップ。"},
        {.id = "hammer01", .name = "Ring hammer", .colour = Colour::other, .kp = 30, .stable = 0.2,
         .en = "A gold ring hammer that will not catch in a pocket.",
         .ja = "ポケットに引っ掛からない金のリングハンマー。"},
        {.id = "trigger01", .name = "Gold trigger", .colour = Colour::other, .kp = 25, .accuracy = 0.2,
         .en = "A gold spur trigger with a lighter pull.",
         .ja = "引きを軽くした金のスパートリガー。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
