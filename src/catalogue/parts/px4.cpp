#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> px4Parts() {
    // clang-format off
    return partsOf("px4", {
        {.id = "trigger01", .name = "Gold Trigger", .colour = Colour::other, .kp = 45, .accuracy = 0.2,
         .en = "A polished, gold-plated trigger.\nIt smooths the long double-action pull.",
         .ja = "磨き上げた金メッキのトリガー。\nダブルアクションの引き味が滑らかになります。"},
        {.id = "magazine01", .name = "Extended Magazine", .kp = 45, .stable = 0.2,
         .en = "A magazine with a ribbed extension for a fuller hold.\nThe number of rounds loaded stays the same.",
         .ja = "握りやすいエクステンション付きのマガジン。\n装弾数は変わりません。"},
        {.id = "barrel01", .name = "Gold Barrel", .colour = Colour::other, .kp = 80, .accuracy = 0.6,
         .en = "A threaded match barrel, coated in titanium nitride.",
         .ja = "窒化チタンコートを施したネジ付き競技用バレル。"},
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A classic round suppressor.\nIt muffles the report and hides the flash.",
         .ja = "定番の円筒形サプレッサー。\n発射音と発射炎を抑えます。"},
        {.id = "muzzle02", .name = "Fluted Supp. TN", .colour = Colour::tan, .kp = 100, .accuracy = 0.4, .stable = 0.2,
         .en = "A light tan suppressor whose flutes shed heat quickly.",
         .ja = "フルートを刻んだタンカラーの軽量サプレッサー。"},
        {.id = "hammer01", .name = "Gold Hammer", .colour = Colour::other, .kp = 40, .accuracy = 0.2,
         .en = "A light, gold-plated ring hammer that falls quickly.",
         .ja = "落ちの速い、金メッキの軽量リングハンマーです。"},
        {.id = "slide01", .name = "Slide SV", .colour = Colour::silver, .kp = 60, .accuracy = 0.2,
         .en = "A brushed stainless slide, fitted closely to the frame.",
         .ja = "ヘアライン仕上げのステンレススライド。\nフレームとのガタを抑えてあります。"},
        {.id = "slide02", .name = "Slide TN", .colour = Colour::tan, .kp = 50, .accuracy = 0.2,
         .en = "A slide in a hard-wearing tan ceramic coating.",
         .ja = "摩耗に強いタンのセラミックコートスライドです。"},
        {.id = "reciever01", .name = "Frame TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in desert tan.",
         .ja = "砂漠になじむタンカラーのポリマーフレームです。"},
        {.id = "reciever02", .name = "Frame OD", .colour = Colour::olive, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in olive drab.",
         .ja = "オリーブドラブで成形したポリマーフレームです。"},
        {.id = "grip01", .name = "Walnut Grip", .colour = Colour::other, .kp = 60, .stable = 0.4,
         .en = "Chequered walnut panels with a matching backstrap.",
         .ja = "チェッカリング入りのウォールナット製パネル。\nバックストラップも同じ木で揃えました。"},
        {.id = "undermodule01", .name = "Weapon Light", .kp = 60, .stable = 0.2,
         .en = "A bright light that clamps under the frame.\nTap it to switch it; drag up or down to set the beam.",
         .ja = "フレームの下に取り付ける強力なライト。\nタップで点灯、上下のドラッグで照射幅を調整。"},
        {.id = "pack01", .name = "Deluxe Set", .colour = Colour::silver,
         .members = {"slide01", "grip01", "barrel01", "hammer01", "trigger01"},
         .en = "A stainless slide and walnut grip,\nwith barrel, hammer and trigger in gold.",
         .ja = "ステンレススライドと木製グリップに、\n金のバレル、ハンマー、トリガーを添えました。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
