#include "range/result_board.h"

#include <fmt/core.h>

#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2::range {
namespace {

constexpr Millis boardFade = 200ms;
constexpr Millis slot = 500ms;

// Each is a title and the line under it.
std::vector<std::array<std::string, 2>> sectionsOf(const Game& game, const ResultBoard& board) {
    const Tally& tally = board.tally;
    std::vector<std::array<std::string, 2>> sections{
        {"*** YOUR SCORE ***", numberText(roundHalfUp(tally.score()))},
        {"*** ACCURACY RATE ***",
         fmt::format("{}/{} ({}%)", tally.hits(), tally.shotCount, numberText(tally.accuracyPercent()))}};
    if (board.unlocked) sections.push_back(unlockLines(game, *board.unlocked));
    if (board.isStored) sections.push_back({"*** GET PLAY POINT ***", numberText(playPoints(tally.score()))});
    return sections;
}

}  // namespace

void showResultBoard(const Visit& visit, const ResultBoard& board) {
    Game& game = visit.game;
    const char* frame = board.unlocked ? "toast_shooting_result_large" : "toast_shooting_result_middl";
    const Node window =
        openModal(visit.layers.group_window, {.frame = sharedImage(frame), .fadeIn = boardFade});
    window.scope().after(boardFade, board.onFilled);

    Millis revealAt = boardFade + 1000ms;
    const auto reveal = [&revealAt](const Node& row) {
        row.setAlpha(0).to({.alpha = 1, .time = slot, .delay = revealAt += slot});
    };
    Vec2 at{DspW / 2, window.find("toast").bounds().top() + 72};
    for (const auto& [title, value] : sectionsOf(game, board)) {
        reveal(window.addText(title, 16).moveTo(at));
        reveal(window.addText(value, 16, colors::paleTeal).moveTo(at + Vec2{0, 24}));
        at.y += 64;
    }

    const Vec2 apart{board.onLeaderboard ? 80 : 0, 0};
    at.y += 6;
    reveal(addCloseButton(game, window, {.at = at - apart, .fade = leavingFade(visit)}));
    window.scope().after(revealAt, board.onRevealed);
    if (!board.isStored) {
        showNotStored(game, visit.layers.group_toast,
                      {"The result of the round could not be saved.", "射撃結果を保存できませんでした"});
    }
    if (!board.onLeaderboard) return;
    const auto postAndClose = [post = board.onLeaderboard, &visit, window] {
        post();
        closeModal(window, leavingFade(visit));
    };
    reveal(addButton(game, window,
                     {"gamecenter", sharedImage("shooting_bt_gamecenter"), at + apart * 0.6f, postAndClose}));
}

Motion leavingFade(const Visit& visit) {
    return {.time = 500ms, .onComplete = [&visit] { visit.gotoGunDetail(); }};
}

std::array<std::string, 2> unlockLines(const Game& game, const GunRecord& gun) {
    return {game.text({"*** UNLOCK SUCCESS ***", "*** アンロック達成 ***"}),
            gun.GunName + game.text({" is unlocked.", " をアンロックしました"})};
}

}  // namespace kestan2::range
