#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> p226Parts() {
    // clang-format off
    return partsOf("p226", {
        {.id = "slide01", .name = "Stainless Slide", .colour = Colour::silver, .kp = 60, .accuracy = 0.2,
         .en = "A machined stainless slide in a satin finish.",
         .ja = "サテン仕上げの削り出しステンレススライド。"},
        {.id = "slide02", .name = "Combat Slide", .kp = 55, .accuracy = 0.2, .stable = 0.2,
         .en = "A slide with serrations at the front as well,\nfor a press check with the hand over the top.",
         .ja = "前方にもセレーションを刻んだスライド。\n上から握っての薬室確認がしやすくなります。"},
        {.id = "barrel01", .name = "Match Barrel", .colour = Colour::silver, .kp = 80, .accuracy = 0.6,
         .en = "A threaded stainless match barrel.",
         .ja = "ネジ切りを施したステンレス製競技用バレル。"},
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2, .stable = 0.2,
         .en = "A classic round suppressor.\nIt muffles the report and hides the flash.",
         .ja = "定番の円筒形サプレッサー。\n発射音と発射炎を抑えます。"},
        {.id = "muzzle02", .name = "Fluted Supp. TN", .colour = Colour::tan, .kp = 100, .accuracy = 0.4, .stable = 0.2,
         .en = "A light tan suppressor whose flutes shed heat quickly.",
         .ja = "フルートを刻んだタンカラーの軽量サプレッサー。"},
        {.id = "trigger01", .name = "Polished Trigger", .colour = Colour::silver, .kp = 40, .accuracy = 0.2,
         .en = "A smooth, polished trigger for a lighter long pull.",
         .ja = "磨き上げたスムースなトリガー。\nダブルアクションの引きが軽く感じられます。"},
        {.id = "hammer01", .name = "Skeleton Hammer", .colour = Colour::silver, .kp = 40, .accuracy = 0.2,
         .en = "A lightened hammer that falls a little faster.",
         .ja = "肉抜きで軽くした、落ちの速いハンマーです。"},
        {.id = "reciever01", .name = "Frame TN", .colour = Colour::tan, .kp = 50, .stable = 0.2,
         .en = "The alloy frame, anodised in desert tan.",
         .ja = "デザートタンにアルマイト処理した\nアルミ合金フレーム。"},
        {.id = "grip01", .name = "Walnut Grip", .colour = Colour::other, .kp = 60, .stable = 0.4,
         .en = "Chequered walnut panels that reach up over the decocker.",
         .ja = "デコッキングレバーの上まで覆う、\nチェッカリング入りのウォールナットグリップ。"},
        {.id = "grip02", .name = "Rubber Grip", .kp = 45, .stable = 0.4,
         .en = "Soft rubber panels, ribbed to hold in a wet hand.",
         .ja = "濡れた手でも滑りにくい溝付きのラバーグリップ。"},
        {.id = "magazine01", .name = "Extended Magazine", .kp = 45, .stable = 0.2,
         .en = "A magazine with a steel extension for the little finger.\nThe number of rounds loaded stays the same.",
         .ja = "小指まで掛かるスチール製エクステンション付き。\n装弾数は変わりません。"},
        {.id = "undermodule01", .name = "Weapon Light", .kp = 60, .stable = 0.2,
         .en = "A bright light that slides onto the frame's rail.\nTap it to switch it; drag up or down to set the beam.",
         .ja = "フレームのレイルに取り付ける強力なライト。\nタップで点灯、上下のドラッグで照射幅を調整。"},
        {.id = "pack01", .name = "Elite Set", .colour = Colour::silver,
         .members = {"slide01", "grip01", "barrel01", "hammer01", "trigger01"},
         .en = "A stainless slide and walnut grip,\nwith a match barrel, hammer and trigger.",
         .ja = "ステンレススライドとウォールナットグリップに、\n競技用バレル、ハンマー、トリガーを添えました。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
