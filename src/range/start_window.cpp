#include "range/start_window.h"

#include "ui/button.h"
#include "ui/game.h"
#include "ui/modal.h"
#include "ui/pulse.h"

namespace kestan2::range {
namespace {

constexpr float headlineY = 138;

Node addHeadline(const Game& game, const Node& window, const Localised& words) {
    return window.addText(game.text(words), 20).setId("startText1").setBold().moveTo({DspW / 2, headlineY});
}

}  // namespace

StartWindow::StartWindow(const Visit& visit, Action onSingle, Action onOnline)
    : window_(openModal(visit.layers.group_toast, {.frame = sharedImage("toast_extra_large")})) {
    Game& game = visit.game;
    if (game.device.isiPhone()) {
        addHeadline(game, window_,
                    {"Now online players                 users.",
                     "現在のオンライン人数                 人             "});
        startText3_ =
            window_.addText("---", 30, colors::paleTeal).setId("startText3").setAnchor(anchor::right);
        startText3_.setMaxWidth(80).moveTo({DspW / 2 + 80, headlineY});
    } else {
        const Node line =
            addHeadline(game, window_, {"Entry into online server.", "ただいまオンライン対戦受付中"});
        line.from({.alpha = 0, .time = 1000ms, .onComplete = [line] { startPulse(line, {.low = 0.6f}); }});
    }
    addLines(window_,
             {{game.text({"Select Shooting-range mode.", "シューティングレンジモードを選択してください"}), 16,
               -70}});

    const ButtonStyle style{.actsOn = ActsOn::release};
    const Vec2 middle{DspW / 2, 252}, apart{124, 0};
    addButton(
        game, window_,
        {"start_online_no", sharedImage("btn_range_single"), middle - apart, std::move(onSingle), style});
    const Node online = addButton(
        game, window_,
        {"start_online_yes", sharedImage("btn_range_online"), middle + apart, std::move(onOnline), style});
    if (!game.db.getProfile() || !game.utils.isConnect()) online.setAlpha(0.5f).onTouch({});
    addCancelButton(visit, window_, "start_cancel", {DspW / 2, 342}, [&visit] { visit.gotoGunDetail(); });
}

}  // namespace kestan2::range
