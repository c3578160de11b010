#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> g18cParts() {
    // clang-format off
    return partsOf("g18c", {
        {.id = "trigger01", .name = "Flat Trigger GD", .colour = Colour::other, .kp = 50, .accuracy = 0.4,
         .en = "A flat-faced trigger with a gold coating.\nIts short reset helps to keep bursts short.",
         .ja = "ゴールドコートのフラットトリガー。\nリセットが短く、指切り射撃も思いのままです。"},
        {.id = "magazine01", .name = "Long Magazine", .kp = 60, .stable = 0.4,
         .en = "A long magazine that steadies the gun with its weight.\nThe number of rounds loaded stays the same.",
         .ja = "重さで銃を安定させるロングマガジン。\n装弾数は変わりません。"},
        {.id = "magazine02", .name = "Long Magazine OD", .colour = Colour::olive, .kp = 65, .stable = 0.4,
         .en = "A long magazine moulded in olive drab.\nThe number of rounds loaded stays the same.",
         .ja = "オリーブドラブのロングマガジン。\n装弾数は変わりません。"},
        {.id = "barrel01", .name = "Bronze Barrel", .colour = Colour::other, .kp = 80, .accuracy = 0.6,
         .en = "A ported, threaded barrel with a bronze coating.",
         .ja = "ブロンズコートのポート入りネジ付きバレル。"},
        {.id = "muzzle01", .name = "Fluted Suppressor", .kp = 95, .accuracy = 0.4, .stable = 0.2,
         .en = "A light suppressor whose flutes shed heat quickly.",
         .ja = "放熱用のフルートを刻んだ軽量サプレッサーです。"},
        {.id = "muzzle02", .name = "Box Suppressor", .kp = 100, .accuracy = 0.2, .stable = 0.4,
         .en = "A flat-sided suppressor that hangs below the bore\nand leaves the sights clear.",
         .ja = "銃身の下側に容積を持たせた角形サプレッサー。\n照準の邪魔になりません。"},
        {.id = "slide01", .name = "Slide SV", .colour = Colour::silver, .kp = 60, .accuracy = 0.2,
         .en = "A brushed stainless slide, fitted closely to the frame.",
         .ja = "ヘアライン仕上げのステンレススライド。\nフレームとのガタを抑えてあります。"},
        {.id = "slide02", .name = "Slide GD", .colour = Colour::other, .kp = 120, .accuracy = 0.2,
         .en = "A gold-plated slide, made to be noticed.",
         .ja = "ひときわ目を引く金メッキのスライドです。"},
        {.id = "selector01", .name = "Selector RD", .colour = Colour::other, .kp = 25, .stable = 0.2,
         .en = "A red selector that shows the fire mode at a glance.",
         .ja = "射撃モードがひと目で分かる赤いセレクターです。"},
        {.id = "reciever01", .name = "Frame OD", .colour = Colour::olive, .kp = 45, .stable = 0.2,
         .en = "A polymer frame moulded in olive drab.",
         .ja = "オリーブドラブで成形したポリマーフレームです。"},
        {.id = "reciever02", .name = "Frame WH", .colour = Colour::white, .kp = 55, .stable = 0.2,
         .en = "A polymer frame in arctic white.",
         .ja = "雪原を思わせるホワイトのポリマーフレームです。"},
        {.id = "grip01", .name = "Competition Grip", .kp = 55, .stable = 0.6,
         .en = "A rubber sleeve for a sure hold,\nwith a flared well that guides the magazine in.",
         .ja = "滑りにくいラバースリーブと、\n装填を助けるマグウェルのセットです。"},
        {.id = "undermodule01", .name = "Weapon Light", .kp = 60, .stable = 0.2,
         .en = "A bright light that clamps under the frame.\nTap it to switch it; drag up or down to set the beam.",
         .ja = "フレームの下に取り付ける強力なライト。\nタップで点灯、上下のドラッグで照射幅を調整。"},
        {.id = "pack01", .name = "Raid Set", .colour = Colour::olive,
         .members = {"reciever01", "magazine02", "muzzle01", "undermodule01"},
         .en = "An olive frame and long magazine,\nwith a suppressor and a light.",
         .ja = "ODのフレームとロングマガジンに、\nサプレッサーとライトを加えたセットです。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
