#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> uspParts() {
    // clang-format off
    return partsOf("usp", {
        {.id = "trigger01", .name = "Match Trigger SV", .colour = Colour::silver, .kp = 40, .accuracy = 0.4,
         .en = "A stainless match trigger with a crisp break.",
         .ja = "切れの良いステンレス製の競技用トリガーです。"},
        {.id = "magazine01", .name = "Extended Magazine", .kp = 45, .stable = 0.2,
         .en = "A magazine with a ribbed extension for a fuller hold.\nThe number of rounds loaded stays the same.",
         .ja = "握りやすいエクステンション付きのマガジン。\n装弾数は変わりません。"},
        {.id = "barrel01", .name = "Tactical Barrel", .colour = Colour::silver, .kp = 70, .accuracy = 0.6,
         .en = "A threaded stainless barrel.\nAn O-ring centres it in the slide for every shot.",
         .ja = "ステンレス製のネジ付きバレル。\nOリングが毎回同じ位置に銃身を保ちます。"},
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A classic round suppressor.\nIt muffles the report and hides the flash.",
         .ja = "定番の円筒形サプレッサー。\n発射音と発射炎を抑えます。"},
        {.id = "muzzle02", .name = "Box Suppressor", .kp = 100, .accuracy = 0.2, .stable = 0.4,
         .en = "A flat-sided suppressor that hangs below the bore\nand leaves the sights clear.",
         .ja = "銃身の下側に容積を持たせた角形サプレッサー。\n照準の邪魔になりません。"},
        {.id = "hammer01", .name = "Match Hammer SV", .colour = Colour::silver, .kp = 35, .accuracy = 0.2,
         .en = "A stainless hammer with a hand-polished sear notch.",
         .ja = "シアの掛かりを手で磨いたステンレスハンマー。"},
        {.id = "reciever01", .name = "Frame TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in desert tan.",
         .ja = "砂漠になじむタンカラーのポリマーフレームです。"},
        {.id = "reciever02", .name = "Frame OD", .colour = Colour::olive, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in olive drab.",
         .ja = "オリーブドラブで成形したポリマーフレームです。"},
        {.id = "reciever03", .name = "Frame CM", .colour = Colour::camouflage, .kp = 70, .stable = 0.2,
         .en = "A polymer frame printed with camouflage.",
         .ja = "迷彩をプリントしたポリマーフレームです。"},
        {.id = "slide01", .name = "Slide SV", .colour = Colour::silver, .kp = 60, .accuracy = 0.2,
         .en = "A brushed stainless slide, fitted closely to the frame.",
         .ja = "ヘアライン仕上げのステンレススライド。\nフレームとのガタを抑えてあります。"},
        {.id = "slide02", .name = "Optic Slide TN", .colour = Colour::tan, .kp = 115, .accuracy = 0.8,
         .en = "A tan slide milled to carry a small red-dot sight.",
         .ja = "小型ドットサイトを直に載せたタンのスライド。"},
        {.id = "grip01", .name = "Rubber Grip", .kp = 30, .stable = 0.4,
         .en = "A soft rubber sleeve that soaks up recoil.",
         .ja = "反動を和らげる柔らかなラバースリーブです。"},
        {.id = "undermodule01", .name = "Weapon Light", .kp = 60, .stable = 0.2,
         .en = "A bright light that clamps under the frame.\nTap it to switch it; drag up or down to set the beam.",
         .ja = "フレームの下に取り付ける強力なライト。\nタップで点灯、上下のドラッグで照射幅を調整。"},
        {.id = "pack01", .name = "Tactical Set", .colour = Colour::tan,
         .members = {"slide02", "reciever01", "muzzle01", "undermodule01"},
         .en = "A tan optic slide and frame,\nwith a suppressor and a light.",
         .ja = "タンのドットサイト付きスライドとフレームに、\nサプレッサーとライトを加えたセットです。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
