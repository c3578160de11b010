#include "range/match/match_windows.h"

#include <fmt/core.h>

#include "catalogue/all_country.h"
#include "range/target.h"
#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2::range {
namespace {

// In seconds.
constexpr int waitTime = 180;
// A player who has left this many matches is marked.
constexpr int manyLeft = 10;
constexpr Color amber{255, 200, 0};

void addRecord(const Game& game, const Node& card, const IssueRow& record, Side side) {
    const bool isOwn = side == Side::myself;
    const std::string results =
        fmt::format("{} {} : {} {} : {}{}{}", record.win, game.text({"win", "勝"}), record.lose,
                    game.text({"lose", "負"}), record.draw, isOwn ? " " : "  ", game.text({"draw", "引分"}));
    addLabel(card, results, 18, {-171, 170}, anchor::left, 250);
    const std::string left = fmt::format("{}{} {}", isOwn ? " " : "", record.dis, game.text({"out", "退場"}));
    addLabel(card, left, 18, {171, 170}, anchor::right, 84)
        .setId(isOwn ? "readyDisconnectMy" : "readyDisconnectOpp")
        .setColor(record.dis >= manyLeft ? amber : colors::teal);
}

void addCard(const Game& game, const Node& window, const Contestant& player, const std::string& picture,
             Side side) {
    const bool isOwn = side == Side::myself;
    const Node card = window.addGroup().moveTo({DspW / 2 + (isOwn ? -195 : 195), 206});
    card.addImage(sharedImage("range_detail_window"));
    addLabel(card, player.nickname, 22, {-171, -172}, anchor::left, 240).setColor(colors::paleTeal);
    addLabel(card, game.text(isOwn ? Localised{"YOU", "あなた"} : Localised{"OPP", "対戦相手"}), 22,
             {171, -172}, anchor::right);
    for (const float y : {-154, 150}) card.addLine({-171, y}, {171, y}, 2, colors::teal);

    card.addImage(picture)
        .setId(isOwn ? "myGunImage" : "oppGunImage")
        .setSize({343.04, 206.08})
        .moveTo({0, -44})
        .from({.alpha = 0, .time = 2000ms, .easing = Easing::inOutQuad});
    addLabel(card, player.gunTitle, 18, {-171, 75}, anchor::left);

    card.addImage(sharedImage("range_flag_ray")).moveTo({-134, 117});
    addFlag(card, player).moveTo({-134, 117});
    card.addImage(sharedImage("range_location_tab")).setAnchor(anchor::left).moveTo({-86, 105});
    addLabel(card, all_country::getCountryName(player.country, game.language()), 16, {-84, 130}, anchor::left,
             255);
    addRecord(game, card, player.record, side);
}

}  // namespace

WaitingWindow::WaitingWindow(const Visit& visit, const Action& giveUp)
    : window_(openModal(visit.layers.group_toast, {.frame = sharedImage("toast_large")})) {
    addLines(window_, {{visit.game.text({"Waiting for other user.", "対戦相手を探しています"}), 16, -62}});
    const Node count = window_.addText(std::to_string(waitTime), 45, colors::paleTeal)
                           .setId("waitingText2")
                           .moveTo({DspW / 2, 234});
    addCancelButton(visit, window_, "waiting_cancel", {DspW / 2, 302}, giveUp);

    const auto waitCountdown = [count, giveUp, waitLeft = waitTime]() mutable {
        waitLeft > 0 ? void(count.setText(std::to_string(--waitLeft))) : giveUp();
    };
    window_.scope().every(1s, waitCountdown, waitTime + 1);
}

ReadyWindow::ReadyWindow(const Visit& visit, const Content& content)
    : window_(openModal(visit.layers.group_toast)) {
    Game& game = visit.game;
    addCard(game, window_, content.own, content.myGunImage, Side::myself);
    addCard(game, window_, content.opponent, content.oppGunImage, Side::other);

    const Vec2 foot{DspW / 2, 440};
    window_.addImage(sharedImage("range_ready_window")).moveTo(foot);
    const auto addReadyButton = [&](const char* id, const char* image, bool asksFor) {
        return addButton(game, window_,
                         {.id = id,
                          .image = game.localImage(image),
                          .at = foot,
                          .action = [onTap = content.onReadyTap, asksFor] { onTap(asksFor); },
                          .style = {.actsOn = ActsOn::release}});
    };
    readyBtnOn_ = addReadyButton("readyBtnOn", "btn_range_ready_on.png", false).hide();
    readyBtnOff_ = addReadyButton("readyBtnOff", "btn_range_ready_off.png", true);
    readyCancel_ = addCancelButton(visit, window_, "ready_cancel", foot + Vec2{320, 0}, content.onCancel);

    game.sound.playSound(game.sound.loadSound("shared/sounds/multi_opp"));
    game.phone.vibrate();
}

void ReadyWindow::showReady(bool isReady) const {
    readyBtnOn_.setVisible(isReady);
    readyBtnOff_.setVisible(!isReady);
}

void ReadyWindow::countDown(Game& game, Action then) const {
    readyBtnOn_.onTouch({}).setAlpha(1);
    readyCancel_.onTouch({}).setAlpha(0.5f);

    const Node dial = window_.addGroup().moveTo({DspW / 2, 164});
    dial.addImage(sharedImage("range_countdown_circle"));
    dial.addImage(sharedImage("range_countdown_arrow")).to({.rotation = -7200, .time = 10s});
    const Node count = dial.addText("", 100, colors::paleTeal).setId("readyCount");

    constexpr int counts = 5;
    const auto tick = [&game, count, beep = game.sound.loadSound("shared/sounds/multi_count"),
                       left = counts]() mutable {
        game.sound.playSound(beep);
        count.setText(std::to_string(left--));
    };
    window_.scope().every(1s, tick, counts);
    window_.scope().after(6400ms, std::move(then));
}

void showCancelWindow(const Visit& visit, const Localised& message) {
    addChoice(visit.game, openDialog(visit.game, visit.layers.group_toast, message),
              {.id = "cancel_online_btn",
               .image = visit.game.localImage("btn_close.png"),
               .action = [&visit] { visit.gotoGunDetail(); },
               .style = {.actsOn = ActsOn::release}});
}

Node addFlag(const Node& parent, const Contestant& player) {
    return parent.addImage(sharedImage("national_flag/" + player.country)).setScale(0.4f);
}

Node addLabel(const Node& parent, std::string text, float size, Vec2 at, Vec2 anchor, float maxWidth) {
    return parent.addText(std::move(text), size).setMaxWidth(maxWidth).setAnchor(anchor).moveTo(at);
}

}  // namespace kestan2::range
