#include <gmock/gmock.h>

#include <set>

#include "catalogue/items.h"
#include "range/rules/ballistics.h"
#include "range/rules/handling.h"
#include "range/rules/score.h"

namespace kestan2::range {
namespace {

using testing::ElementsAre;

const GunRecord& gun(std::string_view id) {
    return *guns::getGun(id);
}

TargetPoses withUp(std::initializer_list<int> raised) {
    TargetPoses poses;
    for (int index = 0; index < targetCount; ++index) poses[index].foot = targetPlaces[index].foot;
    for (const int index : raised) poses[index].isUp = true;
    return poses;
}

TEST(RangeRules, FittedPartsSetTheOpticTheSuppressorAndTheBipod) {
    const Loadout scoped = loadoutOf(
        gun("m4a1"), {"m4a1_module_upper_c01", "m4a1_module_upper_b06", "m4a1_muzzle01", "m4a1_stock01_on"});
    EXPECT_EQ(scoped.zoomScale, 6);
    EXPECT_EQ(scoped.reticle, "guns_images/m4a1/items/m4a1_module_upper_b06_reticle");
    EXPECT_TRUE(scoped.isSilencer);
    EXPECT_EQ(scoped.isBipod, 0);

    EXPECT_FLOAT_EQ(loadoutOf(gun("m4a1"), {"m4a1_bipod01"}).isBipod, items::getItem("m4a1_bipod01")->Stable);
    EXPECT_FLOAT_EQ(loadoutOf(gun("wa2000"), {"m4a1_bipod01"}).isBipod, 0.33f);
    EXPECT_EQ(loadoutOf(gun("g36"), {}).zoomScale, 2);
    EXPECT_EQ(loadoutOf(gun("g36"), {"m4a1_module_upper_b06"}).zoomScale, 4);
}

TEST(RangeRules, SpreadFollowsDistanceBipodLuckAndMotion) {
    const struct {
        Distance distance;
        float bipod;
        int roll;
        Vec2 motion;
        float widest;
    } cases[] = {{Distance::far, 0, 75, {}, 18.5},
                 {Distance::middle, 0, 1, {10, -10}, 12.5},
                 {Distance::far, 0.5, 1, {}, 11},
                 {Distance::far, 0, 76, {}, 22.5},
                 {Distance::near, 0.5, 1, {0, -11}, 20}};
    Random random(1);
    for (const auto& each : cases) {
        const double width =
            spread({.gun = gun("m1911"), .isBipod = each.bipod}, each.distance, each.motion, each.roll);
        std::set<float> offsets;
        for (int draw = 0; draw < 3000; ++draw) offsets.insert(scatter(width, 1, random).x);
        EXPECT_EQ(*offsets.begin(), -each.widest);
        EXPECT_EQ(*offsets.rbegin(), each.widest);
        EXPECT_EQ(offsets.size(), each.widest * 4 + 1);
    }
}

TEST(RangeRules, BulletsDropByWhatLiesUnderTheAim) {
    const GunRecord exact{.Speed = 264, .Accuracy = 1};
    const Loadout loadout{.gun = exact, .zoomScale = 4};
    ShotPoints points(loadout);
    Random random(1);
    const auto dropAt = [&](Vec2 place) {
        for (int placing = 0; placing < 2; ++placing) points.calcHitPoint(place, {}, withUp({}), random);
        return points.points().front().at.y - place.y;
    };
    EXPECT_EQ(dropAt({400, 50}), 0);
    EXPECT_NEAR(dropAt({560, 240}), 17.66, 0.01);
    EXPECT_NEAR(dropAt({400, 50}), 17.66, 0.01) << "The sky keeps the last drop.";
    EXPECT_NEAR(dropAt({100, 350}), 4.944, 0.01);
    EXPECT_EQ(bulletDrop({.Speed = 1600}, Distance::far), 0);
}

TEST(RangeRules, AShotStrikesOneTargetOrOneWallWithinItsReach) {
    const Probe head{{216, 228}, 2}, chest{{315, 250}, 2}, farChest{{493, 285}, 2}, sky{{410, 235}, 2};
    const auto outcome = [](const char* gunId, std::vector<Probe> points, const TargetPoses& targets) {
        Shot shot(gun(gunId));
        std::string struck;
        for (int placing = 0; placing < 2; ++placing) {
            if (const auto hit = shot.strikeTarget(points, targets)) {
                struck += (hit->part == TargetPart::head ? "head " : "body ") + std::to_string(hit->target);
            }
            if (const auto hit = shot.strikeWall(points)) {
                struck += hit->distance == Distance::far ? "far" : "middle";
            }
        }
        return struck;
    };
    EXPECT_EQ(outcome("m1911", {head}, withUp({1})), "head 1");
    EXPECT_EQ(outcome("m1911", {head}, withUp({4})), "middle");
    EXPECT_EQ(outcome("m870", {sky, chest, head}, withUp({1, 4})), "body 4");
    EXPECT_EQ(outcome("m1911", {farChest}, withUp({8})), "");
    EXPECT_EQ(outcome("m1911", {farChest}, withUp({})), "");
    EXPECT_EQ(outcome("m4a1", {farChest}, withUp({8})), "body 8");
    EXPECT_EQ(outcome("m4a1", {farChest}, withUp({})), "far");
    EXPECT_EQ(outcome("m4a1", {sky}, withUp({})), "");
}

TEST(RangeRules, ReloadingFillsFromWhatIsOwned) {
    const struct {
        int stock;
        bool chambered;
        int inMagazine;
    } cases[] = {{30, true, 15}, {15, true, 14}, {1, true, 0}, {10, false, 9}, {0, false, 0}};
    for (const auto& each : cases) {
        Ammunition ammunition(15, each.stock);
        ammunition.isChambered = each.chambered;
        ammunition.reload();
        // The late cycling of a manually loaded gun must not take a second round.
        ammunition.chamberRound();
        EXPECT_EQ(ammunition.magazineNum, each.inMagazine) << each.stock;
        EXPECT_EQ(ammunition.isChambered, each.stock > 0);
        EXPECT_EQ(ammunition.stockNum, each.stock);
    }
}

TEST(RangeRules, TheSelectorSweepsOverTheGunsModes) {
    using enum FireMode;
    const auto sweep = [](const char* gunId) {
        FireSelector selector(gun(gunId));
        std::vector<FireMode> modes;
        for (; modes.size() < 6; selector.turn()) modes.push_back(selector.fireMode());
        return modes;
    };
    EXPECT_THAT(sweep("mp5a4"), ElementsAre(full, burst, single, burst, full, burst));
    EXPECT_THAT(sweep("m93r"), ElementsAre(burst, single, burst, single, burst, single));
    EXPECT_THAT(sweep("m1911"), testing::Each(single));
    EXPECT_THAT(sweep("m134"), testing::Each(full));
}

TEST(RangeRules, TheViewMovesAgainstTheFingerAndShrinksWhenLowered) {
    EXPECT_EQ(dragShift({15, -45}), (Vec2{-15, 135}));
    EXPECT_EQ(loweredView({120, -40}, 1), (Vec2{120, -40}));
    EXPECT_EQ(loweredView({120, -40}, 4), (Vec2{30, -10}));
    EXPECT_EQ(loweredView({}, 5), (Vec2{9, 9}));
}

// A locked gun is earned by meeting both of its target counts, normal and special, each at least.
TEST(RangeRules, ARoundEarnsALockedGunOnlyWhenItMeetsBothItsTargetCounts) {
    const GunRecord locked{.TargetNor = 10, .TargetSpl = 2};
    const struct {
        int normal, special;
        bool earns;
    } cases[] = {{10, 2, true}, {14, 5, true}, {9, 2, false}, {10, 1, false}, {30, 0, false}, {0, 9, false}};
    for (const auto& [normal, special, earns] : cases) {
        EXPECT_EQ((Tally{.np = {normal}, .sp = {special}}.earns(locked)), earns)
            << normal << " normal and " << special << " special hits";
    }
}

TEST(RangeRules, ScoreAndPlayPoints) {
    const Tally good{.np = {10, 4}, .sp = {2, 1}, .bonusPoint = 20, .shotCount = 16};
    EXPECT_EQ(numberText(good.score()), "41745");
    EXPECT_EQ(roundAward(good.score()).text, "Get 17 PP");
    EXPECT_EQ(playPoints(good.score(), MatchOutcome::win), 68);
    EXPECT_EQ(playPoints(5 * 2500, MatchOutcome::lose), 3);
    EXPECT_EQ(numberText(Tally{.np = {1}, .shotCount = 1}.score()), "990");
    EXPECT_EQ(numberText(Tally{.np = {1}, .shotCount = 4}.score()), "742.5");
    EXPECT_EQ(Tally{}.score(), 0);

    Random random(1);
    const auto bonuses = [&](TargetKind kind, TargetPart part) {
        std::set<std::string> texts;
        for (int draw = 0; draw < 200; ++draw) {
            texts.insert(hitBonus(kind, part, random).value_or(Award{}).text);
        }
        return texts;
    };
    EXPECT_THAT(bonuses(TargetKind::normal, TargetPart::body), ElementsAre(""));
    EXPECT_THAT(bonuses(TargetKind::normal, TargetPart::head),
                ElementsAre("Head Shot!! Get 2 PP", "Head Shot!! Get 3 PP", "Head Shot!! Get 4 PP"));
    EXPECT_THAT(bonuses(TargetKind::red, TargetPart::body), testing::Contains("Nice Shot!! Get 4 PP"));
    EXPECT_THAT(bonuses(TargetKind::red, TargetPart::head),
                testing::AllOf(testing::SizeIs(9), testing::Contains("Great Head Shot!! Get 16 PP")));
}

}  // namespace
}  // namespace kestan2::range
