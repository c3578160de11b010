#include "catalogue/ammunition.h"

#include <optional>

#include "catalogue/pricing.h"

namespace kestan2::items {
namespace {

struct Calibre {
    const char* id;
    const char* name;
    double power;
    int box = 600;  // Also the first stock.
    int kp = 45;
    IconRow icons;
    std::optional<IconRow> rangeIcons;  // Where the range lays them out otherwise.
    bool hadPack = false;
    bool inAmmoPanel = true;
    const char* en;
    const char* ja;
};

// clang-format off
constexpr Calibre calibres[] = {
    {.id = "45acp", .name = ".45ACP", .power = 0.6, .hadPack = true,
     .en = "An American pistol cartridge in service since 1911.\nIts heavy, subsonic bullet hits hard\nand suits a suppressor well.",
     .ja = "1911年から使われているアメリカの拳銃弾。\n重い亜音速の弾頭は打撃力が高く、\nサプレッサーとの相性も良い。"},
    {.id = "919parabellum", .name = "9x19 Parabellum", .power = 0.5, .kp = 40, .icons = {15, 80}, .hadPack = true,
     .en = "The most widely used pistol cartridge in the world.\nMild in recoil, and slim enough for large magazines.",
     .ja = "世界で最も広く使われている拳銃弾。\n反動が穏やかで、装弾数も多くできる。"},
    {.id = "50ae", .name = ".50AE", .power = 0.75, .box = 300, .icons = {18, 86},
     .en = "One of the most powerful handgun cartridges.\nA half-inch bullet, with blast and recoil to match.",
     .ja = "最強クラスの威力を持つ拳銃弾。\n大口径の弾頭にふさわしい発射炎と反動を生む。"},
    {.id = "5728", .name = "5.7x28mm", .power = 0.55, .box = 800, .kp = 60, .icons = {11, 86},
     .en = "A small, fast cartridge shaped like a rifle round.\nIt shoots flat and kicks very little.",
     .ja = "ライフル弾を小さくした形の高速弾。\n弾道が平坦で、反動も非常に小さい。"},
    {.id = "4630", .name = "4.6x30mm", .power = 0.52, .box = 800, .kp = 60, .icons = {10, 87},
     .en = "A light cartridge for personal defence weapons.\nIts slim, hard bullet is made to pierce.",
     .ja = "個人防衛火器のために作られた軽量な弾薬。\n細く硬い弾頭は貫通力に優れる。"},
    {.id = "55645nato", .name = "5.56x45mm NATO", .power = 0.7, .box = 900, .kp = 70, .icons = {13, 95}, .hadPack = true,
     .en = "The standard cartridge of western assault rifles.\nLight, fast and easy to control in automatic fire.",
     .ja = "西側のアサルトライフルの標準弾薬。\n軽量かつ高速で、連射でも制御しやすい。"},
    {.id = "6843", .name = "6.8x43mm SPC", .power = 0.75, .box = 900, .kp = 75, .icons = {13, 95},
     .en = "An intermediate cartridge for special forces.\nIt keeps its punch from a short barrel.",
     .ja = "特殊部隊向けに開発された中間弾薬。\n短い銃身でも高い威力を保つ。"},
    {.id = "76239", .name = "7.62x39mm", .power = 0.76, .box = 900, .kp = 70, .icons = {13, 95},
     .en = "The assault rifle cartridge of the eastern bloc.\nIts tapered case feeds under any conditions.",
     .ja = "東側を代表するアサルトライフル弾。\n先細りの薬莢は悪条件でも確実に作動する。"},
    {.id = "76251nato", .name = "7.62x51mm NATO", .power = 0.85, .kp = 70, .icons = {15, 95}, .rangeIcons = IconRow{18, 95}, .hadPack = true,
     .en = "A full-power cartridge for battle and sniper rifles.\nAccurate and hard-hitting at long range.",
     .ja = "バトルライフルや狙撃銃に使われる強力な弾薬。\n遠距離でも高い精度と威力を発揮する。"},
    {.id = "76254r", .name = "7.62x54mmR", .power = 0.86, .box = 300, .icons = {13, 95}, .rangeIcons = IconRow{},
     .en = "A rimmed rifle cartridge adopted in 1891.\nIt still serves marksmen and machine gunners.",
     .ja = "1891年に採用されたリム付きのライフル弾。\n今も狙撃銃や機関銃で使われている。"},
    {.id = "12799", .name = "12.7x99mm NATO", .power = 1, .box = 200, .kp = 80, .icons = {13, 95},
     .en = "The cartridge of heavy machine guns and\nanti-materiel rifles. It carries well over a kilometre.",
     .ja = "重機関銃や対物ライフルに使われる大口径弾。\n1km以上先の目標にも届く。"},
    {.id = "ss12", .name = "12 Gauge", .power = 0.8, .box = 300, .icons = {22, 86},
     .en = "The most common shotgun shell, loaded with buckshot.\nNine pellets spread out from the muzzle.",
     .ja = "最も一般的な散弾銃用のバックショット。\n9粒の散弾が広がりながら飛ぶ。"},
    {.id = "pg7vl", .name = "PG-7VL", .power = 1, .box = 20, .kp = 90, .icons = {18, 90}, .inAmmoPanel = false,
     .en = "A rocket grenade with a shaped charge.\nIts motor lights once it is clear of the launcher.",
     .ja = "成形炸薬を備えたロケット弾。\n発射機を離れてからモーターに点火する。"},
    {.id = "35rocket", .name = "3.5in Rocket", .power = 1, .box = 20, .kp = 90, .icons = {18, 90}, .inAmmoPanel = false,
     .en = "A fin-stabilised anti-tank rocket.\nIt is loaded from the rear of the tube.",
     .ja = "安定翼を持つ対戦車ロケット弾。\n発射筒の後ろから装填する。"},
    {.id = "40gl", .name = "40mm HE Grenade", .power = 0.95, .box = 50, .kp = 60,
     .en = "A high-explosive round for under-barrel launchers.\nIt flies slowly, in a high arc.",
     .ja = "グレネードランチャー用の榴弾。\n低速で、山なりの弾道を描く。"},
};
// clang-format on

ItemRecord boxOf(const Calibre& calibre) {
    return {.ItemId = calibre.id,
            .ItemName = calibre.name,
            .AmmoFlag = true,
            .BoxNum = calibre.box,
            .Amount = calibre.kp,
            .Pamount = calibre.kp * ppPerKp,
            .InitBoxNum = calibre.box,
            .Power = calibre.power,
            .SummaryEN = calibre.en,
            .SummaryJP = calibre.ja,
            .footerIcons = calibre.icons,
            .rangeIcons = calibre.rangeIcons.value_or(calibre.icons),
            .inAmmoPanel = calibre.inAmmoPanel};
}

ItemRecord variantOf(const ItemRecord& base, const std::string& itemId, const char* nameSuffix) {
    ItemRecord item = base;
    item.ItemId = itemId;
    item.ItemName += nameSuffix;
    item.ParentItemID = base.ItemId;
    item.InitBoxNum = 0;
    return item;
}

ItemRecord packOf(const ItemRecord& base) {
    ItemRecord pack = variantOf(base, base.ItemId + "_pa", " 5 Pack");
    pack.BoxNum = 1500;
    pack.Amount = 400;
    pack.Pamount = 0;
    pack.grantsUnlimited = true;
    return pack;
}

ItemRecord unlimitedOf(const ItemRecord& base) {
    constexpr int priceInBoxes = 10;
    ItemRecord unlimited = variantOf(base, unlimitedId(base.ItemId), " Unlimited");
    unlimited.BoxNum = 1;
    unlimited.Amount *= priceInBoxes;
    unlimited.Pamount *= priceInBoxes;
    unlimited.SummaryEN += "\nBuy it once and never run out again.";
    unlimited.SummaryJP += "\n一度購入すれば、弾数が無制限になる。";
    return unlimited;
}

}  // namespace

std::vector<ItemRecord> ammunition() {
    std::vector<ItemRecord> list;
    for (const Calibre& calibre : calibres) {
        const ItemRecord box = boxOf(calibre);
        list.push_back(box);
        if (calibre.hadPack) list.push_back(packOf(box));
        list.push_back(unlimitedOf(box));
    }
    return list;
}

}  // namespace kestan2::items
