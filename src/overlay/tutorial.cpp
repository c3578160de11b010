#include "overlay/tutorial.h"

#include <fmt/core.h>

#include <array>

#include "ui/button.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

using Lines = std::array<const char*, 4>;

struct Hint {
    // The spotlight's rings start about `rings` and close in on `spot`.
    Vec2 rings, spot;
    Lines en, ja;
};

constexpr auto hints = std::to_array<Hint>({
    {.rings = {520, 35},
     .spot = {520, 35},
     .en = {"-- KP/PP button --", "Required point when purchasing ammunition and a custom part.",
            "[KP] In-App point", "[PP] PlayPoint:point arbitrarily gained by an application"},
     .ja = {"-- KP/PP ボタン --", "弾薬・カスタムパーツを購入する際に必要なポイントです。",
            "[KP] 有料ポイント", "[PP] プレイポイント：本アプリ上で任意に獲得するポイント"}},
    {.rings = {750, 460},
     .spot = {750, 460},
     .en = {"-- HELP button --", "If a tap is carried out and it validates,",
            "the procedure to firing will be drawn."},
     .ja = {"-- HELP ボタン --", "タップして有効にすると発砲までの手順を導いてくれます。"}},
    {.rings = {655, 460},
     .spot = {555, 460},
     .en = {"-- CUSTOM button --", "It can equip with the purchased part."},
     .ja = {"-- CUSTOM ボタン --", "ここで購入したパーツを装着する事ができます。"}},
    {.rings = {560, 460},
     .spot = {460, 460},
     .en = {"-- SHOP button --", "A custom-made part and ammunition can be purchased."},
     .ja = {"-- SHOP ボタン --", "カスタムパーツや弾薬を購入出来ます。"}},
    {.rings = {20, 35},
     .spot = {20, 35},
     .en = {"-- CUSTOM MEMORY button --", "the bottom is a memory slot which can save a state."},
     .ja = {"-- CUSTOM MEMORY ボタン --", "カスタムした状態を保存可能なメモリースロットです。"}},
    {.rings = {164, 402},
     .spot = {164, 402},
     .en = {"-- The number of ammunition  --", "They are the remaining numbers of ammunition",
            "that can discharge a gun."},
     .ja = {"-- 残弾薬数 --", "発砲可能な残りの弾薬数です。"}},
    {.rings = {790, 332},
     .spot = {768, 355},
     .en = {"-- The shooting range  --", "Tried out in a shooting range."},
     .ja = {"-- シューティングレンジ --", "射撃場にて試射を行います。"}},
});

// Cross hairs far larger than the screen, which are the size of a button once they have shrunk.
Node addSpotlight(const Node& parent, const Hint& hint) {
    constexpr float stroke = 240;
    const Node spotlight = parent.addGroup().setId("tutorial_spotlight").setPivot(hint.spot);
    for (const float radius : {3000.f, 3500.f}) {
        spotlight.addCircle(hint.rings, radius, colors::clear)
            .setStroke(stroke, colors::paleTeal)
            .setAlpha(0.9f);
    }
    for (const Vec2 size : {Vec2{6000, stroke}, Vec2{stroke, 6000}}) {
        spotlight.addRect(Rect::around(hint.rings, size), colors::paleTeal).setAlpha(0.3f);
    }
    return spotlight;
}

Node addToast(const Node& parent, const Lines& lines) {
    const Node toast = parent.addGroup();
    toast.addImage("shared/images/toast_hint.png").setId("tutorial_toast").moveTo(screenCentre);
    float top = 180;
    for (const char* line : lines) {
        if (line) toast.addText(line, 15).setAnchor(anchor::topLeft).moveTo({190, top += 17});
    }
    return toast;
}

void showHint(Game& game, const Node& view, std::size_t index) {
    if (index == hints.size()) {
        game.db.doneTutorial();
        game.isTutorial = true;
        return;
    }
    const Hint& hint = hints[index];
    const Node step = view.addGroup();
    const Node spotlight = addSpotlight(step, hint);
    const Node toast = addToast(step, game.language() == Language::ja ? hint.ja : hint.en).hide();

    const auto next = [&game, view, step, index] {
        step.remove();
        showHint(game, view, index + 1);
    };
    const Node ok = toast.addImage("shared/images/btn_ok.png").moveTo({400, 286});
    makeButton(game, ok.setId(fmt::format("tutorial_toast_ok{}", index + 1)), [ok, toast, next] {
        ok.blockTouches();
        toast.to({.alpha = 0, .time = 300ms, .onComplete = next});
    });

    game.sound.playSound(soundZoom_out);
    spotlight.to(
        {.scale = 0.01f, .rotation = 360, .time = 1000ms, .easing = Easing::outExpo, .onComplete = [toast] {
             toast.show();
         }});
}

}  // namespace

void startTutorial(Game& game, const Node& view) {
    showHint(game, view, 0);
}

}  // namespace kestan2
