#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> g17Parts() {
    // clang-format off
    return partsOf("g17", {
        {.id = "trigger01", .name = "Flat Trigger RD", .colour = Colour::other, .kp = 40, .accuracy = 0.4,
         .en = "A flat-faced aluminium trigger, anodised red.\nIt breaks cleanly wherever the finger lies.",
         .ja = "赤いアルマイト仕上げのフラットトリガー。\n指の位置を選ばず、切れ味も良好です。"},
        {.id = "magazine01", .name = "Base Pad Mag TN", .colour = Colour::tan, .kp = 25, .stable = 0.2,
         .en = "A tan magazine with a deep base pad.\nThe extra weight helps it to drop free.",
         .ja = "厚いベースパッド付きのタンカラーマガジン。\n自重で素早く抜け落ちます。"},
        {.id = "magazine02", .name = "Long Magazine", .kp = 60, .stable = 0.4,
         .en = "A long magazine that steadies the gun with its weight.\nThe number of rounds loaded stays the same.",
         .ja = "重さで銃を安定させるロングマガジン。\n装弾数は変わりません。"},
        {.id = "barrel01", .name = "Gold Barrel", .colour = Colour::other, .kp = 80, .accuracy = 0.6,
         .en = "A threaded match barrel, coated in titanium nitride.",
         .ja = "窒化チタンコートを施したネジ付き競技用バレル。"},
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A classic round suppressor.\nIt muffles the report and hides the flash.",
         .ja = "定番の円筒形サプレッサー。\n発射音と発射炎を抑えます。"},
        {.id = "muzzle02", .name = "Box Suppressor TN", .colour = Colour::tan, .kp = 105, .accuracy = 0.2, .stable = 0.4,
         .en = "A flat-sided tan suppressor that hangs below the bore\nand leaves the sights clear.",
         .ja = "タンカラーの角形サプレッサー。\n偏心構造で照準の邪魔になりません。"},
        {.id = "slide01", .name = "Slide TN", .colour = Colour::tan, .kp = 50, .accuracy = 0.2,
         .en = "A slide in a hard-wearing tan ceramic coating.",
         .ja = "摩耗に強いタンのセラミックコートスライドです。"},
        {.id = "slide02", .name = "Slide SV", .colour = Colour::silver, .kp = 60, .accuracy = 0.2,
         .en = "A brushed stainless slide, fitted closely to the frame.",
         .ja = "ヘアライン仕上げのステンレススライド。\nフレームとのガタを抑えてあります。"},
        {.id = "slide03", .name = "Match Slide", .kp = 120, .accuracy = 0.8, .stable = 0.2,
         .en = "A competition slide with a red-dot sight.\nLightening cuts show off the barrel.",
         .ja = "ドットサイトを載せた競技用スライド。\n肉抜きの窓からバレルがのぞきます。"},
        {.id = "reciever01", .name = "Frame TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in desert tan.",
         .ja = "砂漠になじむタンカラーのポリマーフレームです。"},
        {.id = "reciever02", .name = "Frame OD", .colour = Colour::olive, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in olive drab.",
         .ja = "オリーブドラブで成形したポリマーフレームです。"},
        {.id = "reciever03", .name = "Frame CM", .colour = Colour::camouflage, .kp = 70, .stable = 0.2,
         .en = "A polymer frame printed with camouflage.",
         .ja = "迷彩をプリントしたポリマーフレームです。"},
        {.id = "grip01", .name = "Competition Grip", .kp = 55, .stable = 0.6,
         .en = "A rubber sleeve for a sure hold,\nwith a flared well that guides the magazine in.",
         .ja = "滑りにくいラバースリーブと、\n装填を助けるマグウェルのセットです。"},
        {.id = "slidestop01", .name = "Slide Stop GD", .colour = Colour::other, .kp = 25, .stable = 0.2,
         .en = "An extended gold slide stop, easy for the thumb to find.",
         .ja = "親指が届きやすい金色の延長スライドストップ。"},
        {.id = "undermodule01", .name = "Weapon Light", .kp = 60, .stable = 0.2,
         .en = "A bright light that clamps under the frame.\nTap it to switch it; drag up or down to set the beam.",
         .ja = "フレームの下に取り付ける強力なライト。\nタップで点灯、上下のドラッグで照射幅を調整。"},
        {.id = "pack01", .name = "Desert Set", .colour = Colour::tan,
         .members = {"slide01", "reciever01", "magazine01", "muzzle02"},
         .en = "Slide, frame, magazine and suppressor, all in tan.",
         .ja = "スライド、フレーム、マガジン、サプレッサーを\nタンカラーで揃えたセットです。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
