#pragma once

#include "catalogue/parts/part.h"

// Parts that several long guns sell. Each gun gives them ids of its own.
namespace kestan2::items {

constexpr Part offered(Part accessory, const char* id) {
    accessory.id = id;
    return accessory;
}

// The same accessory in another finish, which its name tells.
constexpr Part offered(Part accessory, const char* id, const char* name, Colour colour) {
    accessory.name = name;
    accessory.colour = colour;
    return offered(accessory, id);
}

// clang-format off
inline constexpr Part microDot{
    .id = "", .name = "Micro dot", .kp = 40, .accuracy = 0.2, .zoom = 1.2,
    .en = "A tiny red dot sight on a skeleton riser.\nIt adds next to no weight.",
    .ja = "肉抜きマウントに載せた超小型ドットサイト。\n重さをほとんど感じさせない。"};

inline constexpr Part marksmanScope{
    .id = "", .name = "Marksman scope", .kp = 150, .accuracy = 1, .zoom = 5,
    .en = "A full-size scope with a bright objective.\nFor the smallest targets at the longest range.",
    .ja = "明るい大口径レンズのライフルスコープ。\n遠距離の小さな的も逃さない。"};

inline constexpr Part combatScope{
    .id = "", .name = "Combat scope", .kp = 100, .accuracy = 0.6, .zoom = 3,
    .en = "A slim low-power scope on a one-piece mount.\nAt home both near and far.",
    .ja = "一体型マウントに載せたショートスコープ。\n近距離から中距離まで幅広く使える。"};

inline constexpr Part sniperShortScope{
    .id = "", .name = "Short scope", .kp = 90, .accuracy = 0.6, .zoom = 4,
    .en = "A compact 1-6x scope on a one-piece mount.\nQuick to aim at near and middle range.",
    .ja = "一体型マウントの1-6倍率ショートスコープ。\n近距離から中距離まで素早く狙える。"};

inline constexpr Part holographicSight{
    .id = "", .name = "Holo sight", .kp = 75, .accuracy = 0.4, .zoom = 1.3,
    .en = "A holographic sight under a protective hood.\nIts ring and dot find a close target fast.",
    .ja = "フード付きのホログラフィックサイト。\nリングとドットで近距離の的を素早く捉える。"};

inline constexpr Part prismSight{
    .id = "", .name = "4x prism sight", .kp = 110, .accuracy = 0.8, .zoom = 4,
    .en = "A rugged four-power sight lit by an optic fibre.\nIt brings the far targets within reach.",
    .ja = "集光ファイバーを備えた堅牢な4倍率サイト。\n遠くのターゲットも狙いやすい。"};

inline constexpr Part tubeDot{
    .id = "", .name = "Dot sight", .kp = 60, .accuracy = 0.4, .zoom = 1.2,
    .en = "A sealed red dot sight with a flip-up cap.\nQuick to aim with both eyes open.",
    .ja = "キャップ付きのチューブ型ドットサイト。\n両目を開けたまま素早く狙える。"};

// On the side rail of the rifles whose top is a dust cover.
inline constexpr Part sideMountScope{
    .id = "", .name = "Side-mount scope", .kp = 100, .accuracy = 0.6, .zoom = 3,
    .en = "A low-power scope on a mount that clamps to the\nside rail and sits over the dust cover.",
    .ja = "サイドレールに固定し、ダストカバーの上に載るマウントの\n低倍率スコープ。"};

inline constexpr Part sideMountDot{
    .id = "", .name = "Side-mount dot", .kp = 50, .accuracy = 0.3, .zoom = 1.2,
    .en = "A small red dot on the same side mount.\nQuick on close targets.",
    .ja = "同じサイドマウントに載せた小型ドットサイト。\n近距離の的を素早く捉える。"};

inline constexpr Part magnifier{
    .id = "", .name = "Magnifier", .kp = 55, .accuracy = 0.2, .zoom = 1.5,
    .en = "Sits behind a sight and enlarges its picture by half.",
    .ja = "サイトの後ろに装着し、像を1.5倍に拡大する。"};

inline constexpr Part strongMagnifier{
    .id = "", .name = "Magnifier 2x", .kp = 80, .accuracy = 0.4, .zoom = 2,
    .en = "Sits behind a sight and doubles its power.",
    .ja = "サイトの後ろに装着し、倍率を2倍にする。"};

inline constexpr Part carryHandle{
    .id = "", .name = "Carry handle", .kp = 30, .accuracy = 0.2,
    .en = "The classic carry handle with its adjustable rear sight.\nIt takes up the rail, so move other sights forward.",
    .ja = "調整式リアサイトを備えた伝統のキャリングハンドル。\n光学サイトは前方にずらして使おう。"};

inline constexpr Part verticalGrip{
    .id = "", .name = "Vertical grip", .kp = 40, .stable = 0.4, .filter = "grip",
    .en = "A full-length foregrip for the lower rail.\nIt keeps the muzzle down in automatic fire.",
    .ja = "ロアレールに装着するフルサイズのフォアグリップ。\n連射時の銃口の跳ね上がりを抑える。"};

// The same grip on the guns that also sell a launcher, which it leaves room for.
inline constexpr Part stirrupGrip{
    .id = "", .name = "Vertical grip", .kp = 40, .stable = 0.4, .filter = "grip",
    .en = "A foregrip on a stirrup that clears the launcher.\nIt keeps the muzzle down in automatic fire.",
    .ja = "ランチャーと併用できるフォアグリップ。\n連射時の銃口の跳ね上がりを抑える。"};

inline constexpr Part stubbyGrip{
    .id = "", .name = "Stubby grip", .kp = 30, .stable = 0.2, .filter = "grip",
    .en = "A short foregrip that does not snag.",
    .ja = "引っ掛かりにくいショートタイプのフォアグリップ。"};

inline constexpr Part angledGrip{
    .id = "", .name = "Angled grip", .kp = 45, .stable = 0.4, .filter = "grip",
    .en = "A sloping foregrip that keeps the wrist straight.",
    .ja = "手首に負担をかけずに握れるアングルグリップ。"};

inline constexpr Part handStop{
    .id = "", .name = "Hand stop", .kp = 25, .stable = 0.2, .filter = "grip",
    .en = "A low rest that puts the hand in the same place every time.",
    .ja = "いつも同じ位置で構えられる薄型のハンドストップ。"};

inline constexpr Part weaponLight{
    .id = "", .name = "Weapon light", .kp = 35,
    .en = "A 600-lumen light for the side rail.\nTap to switch it; drag up or down to set the beam.",
    .ja = "サイドレール用の600ルーメンのライト。\nタップで点灯、上下ドラッグで照射範囲を調整。"};

inline constexpr Part tubeLight{
    .id = "", .name = "Tube light", .kp = 35,
    .en = "A light clamped to the magazine tube.\nTap to switch it; drag up or down to set the beam.",
    .ja = "マガジンチューブに固定するライト。\nタップで点灯、上下ドラッグで照射範囲を調整。"};

inline constexpr Part lightModule{
    .id = "", .name = "Light module", .kp = 50, .accuracy = 0.2,
    .en = "A light in a sealed polymer housing.\nTap to switch it; drag up or down to set the beam.",
    .ja = "防水ケースに収めたライトモジュール。\nタップで点灯、上下ドラッグで照射範囲を調整。"};

inline constexpr Part suppressor{
    .id = "", .name = "Suppressor", .kp = 80, .accuracy = 0.2,
    .en = "A quick-detach suppressor.\nIt tames both report and flash.",
    .ja = "素早く着脱できるサプレッサー。\n発射音と発射炎を抑える。"};

inline constexpr Part riflePowerSuppressor{
    .id = "", .name = "Suppressor", .kp = 110, .accuracy = 0.2,
    .en = "A long suppressor for the 7.62 mm rifle.\nIt tames both report and flash.",
    .ja = "7.62mmライフル用のロングサプレッサー。\n発射音と発射炎を抑える。"};

inline constexpr Part wrappedSuppressor{
    .id = "", .name = "Suppressor", .kp = 90, .accuracy = 0.2, .stable = 0.2,
    .en = "A suppressor in a strapped heat cover.\nIt tames report, flash and heat haze.",
    .ja = "耐熱カバーを巻いたサプレッサー。\n発射音と発射炎に加え、陽炎も抑える。"};

inline constexpr Part longLauncher{
    .id = "", .name = "Long launcher", .kp = 120, .stable = 0.2,
    .en = "The 40 mm launcher with its full twelve-inch barrel.\nSlide the barrel forward to reload.",
    .ja = "12インチ銃身の40mmグレネードランチャー。\n銃身を前にスライドさせて再装填する。"};

inline constexpr Part bipod{
    .id = "", .name = "Bipod", .kp = 70, .stable = 0.6,
    .en = "A folding bipod that steadies the aim on the range.\nTap its legs to swing them down.",
    .ja = "射撃場で照準の揺れを抑えるバイポッド。\n脚をタップすると展開する。"};

inline constexpr Part windowMagazine{
    .id = "", .name = "Window magazine", .kp = 30, .stable = 0.2,
    .en = "A polymer magazine with a window on its rounds.",
    .ja = "残弾確認窓の付いたポリマー製マガジン。"};

inline constexpr Part polymerMagazine{
    .id = "", .name = "Magazine", .kp = 25, .stable = 0.2,
    .en = "A light, ribbed polymer magazine.",
    .ja = "滑り止めのリブが付いた軽量ポリマーマガジン。"};

inline constexpr Part cheekStock{
    .id = "", .name = "Cheek stock", .kp = 55, .stable = 0.4,
    .en = "A sliding stock with wide, sloping cheeks.\nTap it to change its length.",
    .ja = "頬付けしやすい幅広の伸縮ストック。\nタップすると長さを変えられる。"};

inline constexpr Part fixedStock{
    .id = "", .name = "Fixed stock", .kp = 50, .stable = 0.6,
    .en = "A solid rifle stock.\nIt does not adjust, and it does not wobble.",
    .ja = "頑丈な固定ストック。\n長さは変えられないが、がたつきがない。"};

inline constexpr Part combatGrip{
    .id = "", .name = "Combat grip", .kp = 30, .stable = 0.2,
    .en = "A hand-filling pistol grip with a high backstrap.",
    .ja = "手のひらに密着する太めのピストルグリップ。"};

inline constexpr Part tanHandguard{
    .id = "", .name = "Handguard TN", .colour = Colour::tan, .kp = 35, .stable = 0.2,
    .en = "The fore-end, finished in desert tan.",
    .ja = "タンカラー仕上げのハンドガード。"};

inline constexpr Part tanUpper{
    .id = "", .name = "Upper TN", .colour = Colour::tan, .kp = 45, .accuracy = 0.2,
    .en = "The upper receiver, finished in desert tan.",
    .ja = "タンカラー仕上げのアッパーレシーバー。"};

inline constexpr Part tanLower{
    .id = "", .name = "Lower TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
    .en = "The lower receiver, finished in desert tan.",
    .ja = "タンカラー仕上げのロアレシーバー。"};

inline constexpr Part tanStock{
    .id = "", .name = "Stock TN", .colour = Colour::tan, .kp = 35, .stable = 0.2,
    .en = "The stock, finished in desert tan.",
    .ja = "タンカラー仕上げのストック。"};

inline constexpr Part tanGrip{
    .id = "", .name = "Grip TN", .colour = Colour::tan, .kp = 25, .stable = 0.2,
    .en = "The pistol grip, finished in desert tan.",
    .ja = "タンカラー仕上げのピストルグリップ。"};

inline constexpr Part tanLauncher{
    .id = "", .name = "Launcher TN", .colour = Colour::tan, .kp = 100, .stable = 0.2,
    .en = "The 40 mm launcher with a desert tan frame.\nIts trigger lies just under the rifle's own.",
    .ja = "タンカラーの40mmグレネードランチャー。\nライフルの引き金のすぐ下で操作できる。"};
// clang-format on

}  // namespace kestan2::items
