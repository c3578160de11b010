#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> deserteagleParts() {
    // clang-format off
    return partsOf("deserteagle", {
        {.id = "pack01", .name = "Gold set", .colour = Colour::other,
         .members = {"barrel02", "slide02", "reciever02", "trigger01"},
         .en = "Gold from muzzle to tang. Subtle it is not.",
         .ja = "銃口からフレームまで金一色。\n圧倒的な存在感を放つセット。"},
        {.id = "barrel01", .name = "Ported barrel BK", .kp = 90, .accuracy = 0.2, .stable = 0.4,
         .en = "Ports vent gas upward to hold the muzzle down.",
         .ja = "ガスを上に逃がし、跳ね上がりを抑えるバレル。"},
        {.id = "barrel02", .name = "Gold barrel", .colour = Colour::other, .kp = 160, .accuracy = 0.2,
         .en = "A barrel coated in gold titanium nitride.",
         .ja = "金色のチタンコーティングを施したバレル。"},
        {.id = "slide01", .name = "Black slide", .kp = 50, .accuracy = 0.2,
         .en = "A slide in matt black oxide.",
         .ja = "つや消しの黒染め仕上げのスライド。"},
        {.id = "slide02", .name = "Gold slide", .colour = Colour::other, .kp = 160, .accuracy = 0.2,
         .en = "A slide coated in gold titanium nitride.",
         .ja = "金色のチタンコーティングを施したスライド。"},
        {.id = "reciever01", .name = "Black frame", .kp = 50, .stable = 0.2,
         .en = "A frame in matt black oxide.",
         .ja = "つや消しの黒染め仕上げのフレーム。"},
        {.id = "reciever02", .name = "Gold frame", .colour = Colour::other, .kp = 160, .stable = 0.2,
         .en = "A frame coated in gold titanium nitride.",
         .ja = "金色のチタンコーティングを施したフレーム。"},
        {.id = "grip01", .name = "Walnut grip", .colour = Colour::other, .kp = 50, .stable = 0.2,
         .en = "A generous slab of checkered walnut.",
         .ja = "チェッカリング入りの大ぶりなウォールナット製。"},
        {.id = "grip02", .name = "Grooved grip TN", .colour = Colour::tan, .kp = 40, .stable = 0.4,
         .en = "Finger grooves help to hold on to the .50.",
         .ja = "指の溝で50口径の反動をしっかり受け止める。"},
        {.id = "hammer01", .name = "Skeleton hammer", .colour = Colour::silver, .kp = 25, .accuracy = 0.2,
         .en = "A lightened hammer that falls faster.",
         .ja = "肉抜きで軽くした、落ちの速いハンマー。"},
        {.id = "trigger01", .name = "Gold trigger", .colour = Colour::other, .kp = 25, .accuracy = 0.2,
         .en = "A gold trigger, tuned for a clean break.",
         .ja = "切れ良く調整した金色のトリガー。"},
        {.id = "magazine01", .name = "Long magazine", .kp = 35, .stable = 0.2,
         .en = "A longer body that gives the hand more to hold.\nIts capacity is unchanged.",
         .ja = "握りを支えるロングマガジン。\n装弾数は変わらない。"},
        {.id = "muzzle01", .name = "Heavy suppressor", .kp = 120, .accuracy = 0.2, .stable = 0.2,
         .en = "An outsize can for an outsize cartridge.\nHides the flash and softens the report.",
         .ja = "大口径弾に合わせた特大サプレッサー。\n発射炎を隠し、銃声を抑える。"},
        {.id = "undermodule01", .name = "Weapon light", .kp = 60, .stable = 0.2,
         .en = "A bright light that hangs under the frame.\nTap it to switch it; drag to focus the beam.",
         .ja = "フレーム下部に装着する高輝度ライト。\nタップで点灯、ドラッグで照射範囲を調整。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
