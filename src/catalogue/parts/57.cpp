#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> fiveSevenParts() {
    // clang-format off
    return partsOf("57", {
        {.id = "trigger01", .name = "Match Trigger RD", .colour = Colour::other, .kp = 40, .accuracy = 0.4,
         .en = "A tuned trigger in red, with a light, short pull.",
         .ja = "軽く短い引き味に調整した赤いトリガーです。"},
        {.id = "magazine01", .name = "Extended Magazine", .kp = 45, .stable = 0.2,
         .en = "A magazine with a ribbed extension for a fuller hold.\nThe number of rounds loaded stays the same.",
         .ja = "握りやすいエクステンション付きのマガジン。\n装弾数は変わりません。"},
        {.id = "muzzle01", .name = "Fluted Suppressor", .kp = 95, .accuracy = 0.4, .stable = 0.2,
         .en = "A light suppressor whose flutes shed heat quickly.",
         .ja = "放熱用のフルートを刻んだ軽量サプレッサーです。"},
        {.id = "muzzle02", .name = "Suppressor TN", .colour = Colour::tan, .kp = 85, .accuracy = 0.2, .stable = 0.2,
         .en = "A round suppressor in a heat-proof tan coating.\nIt muffles the report and hides the flash.",
         .ja = "耐熱タン塗装の円筒形サプレッサー。\n発射音と発射炎を抑えます。"},
        {.id = "slide01", .name = "Slide TN", .colour = Colour::tan, .kp = 50, .accuracy = 0.2,
         .en = "A slide in a hard-wearing tan ceramic coating.",
         .ja = "摩耗に強いタンのセラミックコートスライドです。"},
        {.id = "slide02", .name = "Optic Slide", .kp = 110, .accuracy = 0.8,
         .en = "A slide milled to carry a small red-dot sight.",
         .ja = "小型ドットサイトを直に載せたスライドです。"},
        {.id = "reciever01", .name = "Frame BK", .kp = 45, .stable = 0.2,
         .en = "A polymer frame in plain duty black.",
         .ja = "精悍なブラックのポリマーフレームです。"},
        {.id = "reciever02", .name = "Frame OD", .colour = Colour::olive, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in olive drab.",
         .ja = "オリーブドラブで成形したポリマーフレームです。"},
        {.id = "reciever03", .name = "Frame CM", .colour = Colour::camouflage, .kp = 70, .stable = 0.2,
         .en = "A polymer frame printed with camouflage.",
         .ja = "迷彩をプリントしたポリマーフレームです。"},
        {.id = "grip01", .name = "Rubber Grip", .kp = 30, .stable = 0.4,
         .en = "A soft rubber sleeve that soaks up recoil.",
         .ja = "反動を和らげる柔らかなラバースリーブです。"},
        {.id = "safety01", .name = "Safety Lever RD", .colour = Colour::other, .kp = 25, .stable = 0.2,
         .en = "A red safety lever whose position is easy to check.",
         .ja = "位置を確認しやすい赤いセーフティレバーです。"},
        {.id = "undermodule01", .name = "Weapon Light", .kp = 60, .stable = 0.2,
         .en = "A bright light that clamps under the frame.\nTap it to switch it; drag up or down to set the beam.",
         .ja = "フレームの下に取り付ける強力なライト。\nタップで点灯、上下のドラッグで照射幅を調整。"},
        {.id = "pack01", .name = "Night Set",
         .members = {"slide02", "reciever01", "muzzle01", "undermodule01"},
         .en = "An optic slide, a black frame, a suppressor and a light.",
         .ja = "ドットサイト付きスライド、黒いフレーム、\nサプレッサー、ライトの夜間用セットです。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
