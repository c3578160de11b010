#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m500Parts() {
    // clang-format off
    return partsOf("m500", {
        {.id = "pack01", .name = "Gold set", .colour = Colour::other, .members = {"magazinecatch01", "hammer01"},
         .en = "Gold-plated controls for the revolver.",
         .ja = "金メッキの操作パーツのセット。"},
        {.id = "pack02", .name = "Black set", .members = {"barrel01", "reciever01", "cylinder01"},
         .en = "The whole revolver in matt black.",
         .ja = "リボルバー全体をつや消しの黒で統一するセット。"},
        {.id = "barrel01", .name = "Black barrel", .kp = 80, .accuracy = 0.2,
         .en = "The ported barrel and its lug in matt black.",
         .ja = "ポート付きバレルとアンダーラグをつや消しの黒に。"},
        {.id = "reciever01", .name = "Black frame", .kp = 70, .stable = 0.2,
         .en = "The big frame in matt black.",
         .ja = "大型フレームをつや消しの黒で仕上げたもの。"},
        {.id = "cylinder01", .name = "Black cylinder", .kp = 50, .stable = 0.2,
         .en = "A fluted cylinder in matt black.\nIt still holds five.",
         .ja = "つや消しの黒に仕上げたフルートシリンダー。\n装弾数は5発のまま。"},
        {.id = "grip01", .name = "Leopard grip", .colour = Colour::other, .kp = 60, .stable = 0.2, .noSell = true,
         .en = "A cushioned grip in leopard print.\nA gift for those who keep coming back.",
         .ja = "衝撃を和らげるヒョウ柄のグリップ。\nデイリーボーナス限定の一品。"},
        {.id = "grip02", .name = "Walnut grip", .colour = Colour::other, .kp = 60, .stable = 0.2,
         .en = "Finger-grooved walnut for the old hands.\nIt takes more of the kick than it looks.",
         .ja = "指溝を刻んだウォールナットのグリップ。\n見た目以上に反動を受け止める。"},
        {.id = "magazinecatch01", .name = "Gold latch", .colour = Colour::other, .kp = 25,
         .en = "A gold-plated cylinder latch.",
         .ja = "金メッキのシリンダーラッチ。"},
        {.id = "hammer01", .name = "Gold hammer", .colour = Colour::other, .kp = 30, .accuracy = 0.2,
         .en = "A gold-plated hammer with a wide spur.",
         .ja = "指掛けの広い金メッキのハンマー。"},
        {.id = "trigger01", .name = "Gold trigger", .colour = Colour::other, .kp = 25, .accuracy = 0.2,
         .en = "A smooth gold trigger for a cleaner double-action pull.",
         .ja = "ダブルアクションの引きを滑らかにする金のトリガー。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
