#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> g26Parts() {
    // clang-format off
    return partsOf("g26", {
        {.id = "magazine01", .name = "Finger Rest Mag", .kp = 25, .stable = 0.2,
         .en = "Its floor plate gives the little finger a place to rest.",
         .ja = "小指を掛けられるフィンガーレスト付きです。"},
        {.id = "magazine02", .name = "Sleeved Mag TN", .colour = Colour::tan, .kp = 45, .stable = 0.4,
         .en = "A tan sleeve lengthens the grip to full size.\nThe number of rounds loaded stays the same.",
         .ja = "タンのスリーブでグリップをフルサイズに延長。\n装弾数は変わりません。"},
        {.id = "barrel01", .name = "Gold Barrel", .colour = Colour::other, .kp = 80, .accuracy = 0.6,
         .en = "A threaded match barrel, coated in titanium nitride.",
         .ja = "窒化チタンコートを施したネジ付き競技用バレル。"},
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A classic round suppressor.\nIt muffles the report and hides the flash.",
         .ja = "定番の円筒形サプレッサー。\n発射音と発射炎を抑えます。"},
        {.id = "reciever01", .name = "Frame TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in desert tan.",
         .ja = "砂漠になじむタンカラーのポリマーフレームです。"},
        {.id = "reciever02", .name = "Frame WH", .colour = Colour::white, .kp = 55, .stable = 0.2,
         .en = "A polymer frame in arctic white.",
         .ja = "雪原を思わせるホワイトのポリマーフレームです。"},
        {.id = "slide01", .name = "Slide SV", .colour = Colour::silver, .kp = 60, .accuracy = 0.2,
         .en = "A brushed stainless slide, fitted closely to the frame.",
         .ja = "ヘアライン仕上げのステンレススライド。\nフレームとのガタを抑えてあります。"},
        {.id = "slide02", .name = "Window Slide TN", .colour = Colour::tan, .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A lightened tan slide with three windows over the barrel.",
         .ja = "3つの窓で軽量化したタンカラーのスライドです。"},
        {.id = "rearsight01", .name = "Micro Dot Sight", .kp = 90, .accuracy = 0.6,
         .en = "A small red-dot sight in place of the rear sight.",
         .ja = "リアサイトと交換する小型のドットサイトです。"},
        {.id = "grip01", .name = "Rubber Grip", .kp = 30, .stable = 0.4,
         .en = "A soft rubber sleeve that soaks up recoil.",
         .ja = "反動を和らげる柔らかなラバースリーブです。"},
        {.id = "undermodule01", .name = "Compact Light", .kp = 55, .accuracy = 0.2, .stable = 0.2,
         .en = "A short light made for small pistols.\nTap it to switch it; drag up or down to set the beam.",
         .ja = "小型拳銃向けの短いライト。\nタップで点灯、上下のドラッグで照射幅を調整。"},
        {.id = "pack01", .name = "Carry Custom Set", .colour = Colour::tan,
         .members = {"slide02", "reciever01", "magazine02", "barrel01"},
         .en = "A tan window slide, frame and magazine\nround a gold barrel.",
         .ja = "タンのスライド、フレーム、マガジンに\nゴールドバレルを合わせたセットです。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
