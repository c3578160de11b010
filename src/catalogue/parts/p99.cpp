#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> p99Parts() {
    // clang-format off
    return partsOf("p99", {
        {.id = "slide01", .name = "Slide SV", .colour = Colour::silver, .kp = 55, .accuracy = 0.2,
         .en = "A slide in a bright, hard-wearing silver finish.",
         .ja = "硬く摩耗に強いシルバー仕上げのスライド。"},
        {.id = "slide02", .name = "Optic Slide", .kp = 90, .accuracy = 0.6,
         .en = "A slide cut for a small red-dot sight, which comes fitted.",
         .ja = "小型ドットサイトを載せるためのスライド。\nサイト付きです。"},
        {.id = "barrel01", .name = "Gold Barrel", .colour = Colour::other, .kp = 80, .accuracy = 0.6,
         .en = "A threaded match barrel, coated in titanium nitride.",
         .ja = "窒化チタンコートを施したネジ付き競技用バレル。"},
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A classic round suppressor.\nIt muffles the report and hides the flash.",
         .ja = "定番の円筒形サプレッサー。\n発射音と発射炎を抑えます。"},
        {.id = "muzzle02", .name = "Square Supp. TN", .colour = Colour::tan, .kp = 100, .accuracy = 0.4, .stable = 0.2,
         .en = "A flat-sided tan suppressor that sits low under the sights.",
         .ja = "サイトの下に低く収まる、\n角型のタンカラーサプレッサー。"},
        {.id = "trigger01", .name = "Silver Trigger", .colour = Colour::silver, .kp = 40, .accuracy = 0.2,
         .en = "A smooth metal trigger with a crisp break.",
         .ja = "切れの良いスムースな金属製トリガー。"},
        {.id = "reciever01", .name = "Frame OD", .colour = Colour::olive, .kp = 45, .stable = 0.2,
         .en = "The polymer frame, moulded in olive drab.",
         .ja = "オリーブドラブで成形したポリマーフレーム。"},
        {.id = "reciever02", .name = "Frame TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
         .en = "The polymer frame, moulded in desert tan.",
         .ja = "デザートタンで成形したポリマーフレーム。"},
        {.id = "grip01", .name = "Rubber Sleeve", .kp = 40, .stable = 0.4,
         .en = "A grippy rubber sleeve pulled over the grip.",
         .ja = "グリップにかぶせる滑りにくいラバースリーブ。"},
        {.id = "magazine01", .name = "Extended Magazine", .kp = 45, .stable = 0.2,
         .en = "A magazine with a ribbed extension for a fuller hold.\nThe number of rounds loaded stays the same.",
         .ja = "握りやすいエクステンション付きのマガジン。\n装弾数は変わりません。"},
        {.id = "undermodule01", .name = "Weapon Light", .kp = 60, .stable = 0.2,
         .en = "A bright light that slides onto the frame's rail.\nTap it to switch it; drag up or down to set the beam.",
         .ja = "フレームのレイルに取り付ける強力なライト。\nタップで点灯、上下のドラッグで照射幅を調整。"},
        {.id = "pack01", .name = "Field Set", .colour = Colour::olive,
         .members = {"slide02", "reciever01", "magazine01", "muzzle02"},
         .en = "An olive frame and a sighted slide,\nwith a long magazine and a square suppressor.",
         .ja = "オリーブのフレームとドットサイト付きスライドに、\nロングマガジンと角型サプレッサーを添えました。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
