#include "range/rules/score.h"

#include <fmt/core.h>

#include <cmath>

namespace kestan2::range {
namespace {

Award awardOf(std::string_view praise, int points) {
    return {fmt::format("{}Get {} PP", praise, points), points};
}

}  // namespace

void Tally::count(TargetKind kind, TargetPart part) {
    HitCount& counter = kind == TargetKind::red ? sp : np;
    ++counter.num;
    if (part == TargetPart::head) ++counter.num_hd;
}

double Tally::accuracy() const {
    return shotCount > 0 ? static_cast<double>(hits()) / shotCount : 0;
}

double Tally::accuracyPercent() const {
    return roundHalfUp(accuracy() * 100);
}

// Two players compare their scores for a draw, so every device must add the terms in this order.
double Tally::score() const {
    double sum = 0;
    for (const double points : {np.num * 1000.0, sp.num * 3000.0, bonusPoint * 1500.0}) {
        sum += points * 0.66;
        sum += points * 0.33 * accuracy();
    }
    return sum;
}

bool Tally::earns(const GunRecord& locked) const {
    return np.num >= locked.TargetNor && sp.num >= locked.TargetSpl;
}

std::optional<Award> hitBonus(TargetKind kind, TargetPart part, Random& random) {
    const bool isRed = kind == TargetKind::red, isHead = part == TargetPart::head;
    if (isRed && isHead) return awardOf("Great Head Shot!! ", random.between(8, 16));
    if (isRed || isHead) return awardOf(isHead ? "Head Shot!! " : "Nice Shot!! ", random.between(2, 4));
    return std::nullopt;
}

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

double playPoints(double score, MatchOutcome outcome) {
    return roundHalfUp(roundHalfUp(score / 2500) * payPercent(outcome) / 100);
}

int payPercent(MatchOutcome outcome) {
    return outcome == MatchOutcome::win ? 400 : outcome == MatchOutcome::lose ? 50 : 100;
}

Award roundAward(double score, MatchOutcome outcome) {
    return awardOf("", static_cast<int>(playPoints(score, outcome)));
}

MatchOutcome outcomeOf(double score, double opponentScore) {
    if (score == opponentScore) return MatchOutcome::draw;
    return score > opponentScore ? MatchOutcome::win : MatchOutcome::lose;
}

MatchOutcome opposite(MatchOutcome outcome) {
    if (outcome == MatchOutcome::draw) return outcome;
    return outcome == MatchOutcome::win ? MatchOutcome::lose : MatchOutcome::win;
}

std::string numberText(double value) {
    return fmt::format("{:.14g}", value);
}

}  // namespace kestan2::range
