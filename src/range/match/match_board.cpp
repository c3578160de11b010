#include "range/match/match_board.h"

#include <fmt/core.h>

#include "catalogue/all_country.h"
#include "range/match/match_windows.h"
#include "range/result_board.h"
#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2::range {
namespace {

// A player's half of the board.
struct Column {
    Node window;
    float left, right;
    std::string idSuffix;

    void addHead(const Game& game, const Contestant& player) const {
        const float width = right - left, besideFlag = width - 72;
        addLabel(window, player.nickname, 22, {left, 98}, anchor::left, besideFlag)
            .setBold()
            .setColor(colors::paleTeal);
        addLabel(window, all_country::getCountryName(player.country, game.language()), 16, {left, 122},
                 anchor::left, besideFlag);
        addFlag(window, player).setAnchor(anchor::right).moveTo({right, 108});
        addLabel(window, player.gunTitle, 18, {left, 148}, anchor::left, width);
        for (const float y : {166, 312}) window.addLine({left, y}, {right, y}, 1, colors::teal.faded(0.5f));
    }

    void addRow(float y, const std::string& id, std::string title, std::string value, float size = 18) const {
        addLabel(window, std::move(title), 18, {left, y}, anchor::left, 200);
        addLabel(window, std::move(value), size, {right, y}, anchor::right, 100)
            .setId(id + idSuffix)
            .setColor(colors::paleTeal);
    }

    void addResult(const std::optional<Result>& result) const {
        const std::optional<Tally> tally = result ? result->tally : std::nullopt;
        const auto hits = [](const HitCount& count) {
            return fmt::format("{} / {}", count.num, count.num_hd);
        };
        addRow(185, "norNum", "NOR-TRGT / HD-SHOT", tally ? hits(tally->np) : "-- / --");
        addRow(212, "spNum", "SPL-TRGT / HD-SHOT", tally ? hits(tally->sp) : "-- / --");
        addRow(239, "shotCount", "NUMBER OF SHOT", tally ? std::to_string(tally->shotCount) : "---");
        addRow(266, "accRateNum", "ACCURACY RATE", (result ? numberText(result->accuracy) : "--") + " %");
        addRow(293, "bonusNum", "BONUS POINT", tally ? std::to_string(tally->bonusPoint) : "------");
        addRow(337, "scoreNum", "SCORE", result ? numberText(roundHalfUp(result->score)) : "---------", 26);
    }

    void addPlayPoints(double score, MatchOutcome outcome) const {
        const std::string rate =
            outcome == MatchOutcome::draw ? "" : fmt::format(" ({}%)", payPercent(outcome));
        addRow(374, "ppNum", "PLAY POINT" + rate, numberText(playPoints(score, outcome)) + " PP", 26);
    }
};

Node openSlowly(const Visit& visit, std::string_view frame) {
    const Node window = openModal(visit.layers.group_window, {.frame = sharedImage(frame)});
    window.from({.alpha = 0, .time = 1000ms, .easing = Easing::inOutQuad});
    return window;
}

const char* outcomeImage(MatchOutcome outcome) {
    if (outcome == MatchOutcome::draw) return "range_mt_draw";
    return outcome == MatchOutcome::win ? "range_mt_win" : "range_mt_lose";
}

void showFigures(const Visit& visit, const MatchBoard& board) {
    Game& game = visit.game;
    const Node window = openSlowly(visit, "toast_shooting_result_xlarg");
    if (board.isStored) {
        window.addImage(sharedImage(outcomeImage(board.matchResult)))
            .setId("disp_image")
            .moveTo({DspW / 2, 50});
    }
    window.addLine({DspW / 2, 86}, {DspW / 2, 394}, 2, colors::teal);

    const Column own{window, DspW / 2 - 340, DspW / 2 - 25, "My"};
    own.addHead(game, board.own);
    own.addResult(board.ownResult);
    const Column opponent{window, DspW / 2 + 40, DspW / 2 + 340, "Opp"};
    opponent.addHead(game, board.opponent);
    opponent.addResult(board.opponentResult);
    if (board.isStored) {
        own.addPlayPoints(board.ownResult.score, board.matchResult);
        opponent.addPlayPoints(board.isScoreMissing ? 0 : board.opponentResult->score,
                               opposite(board.matchResult));
    }

    addCloseButton(game, window, {.at = {DspW / 2, 430}, .fade = leavingFade(visit)});
    if (!board.isStored) {
        showNotStored(game, visit.layers.group_toast,
                      {"The result of the match could not be saved.", "対戦結果を保存できませんでした"});
    }
}

}  // namespace

void showMatchBoard(const Visit& visit, const MatchBoard& board) {
    if (!board.unlocked) return showFigures(visit, board);

    Game& game = visit.game;
    const Node window = openSlowly(visit, "toast_locked");
    const auto [title, gunLine] = unlockLines(game, *board.unlocked);
    addLines(window, {{title, 16, -42}, {gunLine, 16, -14}});
    addCloseButton(game, window,
                   {.id = "btn_close_online_unlocked",
                    .at = screenCentre + Vec2{0, 38},
                    .fade = {.time = 500ms, .onComplete = [&visit, board] { showFigures(visit, board); }}});
}

}  // namespace kestan2::range
