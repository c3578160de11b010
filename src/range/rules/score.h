#pragma once

#include <optional>
#include <string>

#include "catalogue/guns.h"
#include "engine/random.h"
#include "range/rules/ground.h"
#include "store/rows.h"

namespace kestan2::range {

// In seconds.
inline constexpr int roundTime = 120;

struct HitCount {
    int num = 0;
    // The head shots among them.
    int num_hd = 0;
};

// What one player has done in a round.
struct Tally {
    // Normal and special (red) targets.
    HitCount np, sp;
    int bonusPoint = 0;
    int shotCount = 0;

    void count(TargetKind kind, TargetPart part);
    int hits() const { return np.num + sp.num; }
    // From 0 to 1; a round without a shot has none.
    double accuracy() const;
    double accuracyPercent() const;
    double score() const;
    // Whether it meets the target counts that unlock `locked`.
    bool earns(const GunRecord& locked) const;
};

// Play points, and the words that come with them.
struct Award {
    std::string text;
    int points = 0;
};

// A body hit on a normal target brings none.
std::optional<Award> hitBonus(TargetKind kind, TargetPart part, Random& random);

// Whole numbers, kept as `double` since an opponent may claim any score.
double roundHalfUp(double value);
double playPoints(double score, MatchOutcome outcome = MatchOutcome::draw);
// The share of the usual play points that an outcome pays.
int payPercent(MatchOutcome outcome);
Award roundAward(double score, MatchOutcome outcome = MatchOutcome::draw);

MatchOutcome outcomeOf(double score, double opponentScore);
// The same match as the opponent sees it.
MatchOutcome opposite(MatchOutcome outcome);

// The shortest decimal form, with up to 14 significant digits.
std::string numberText(double value);

}  // namespace kestan2::range
