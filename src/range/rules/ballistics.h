#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/random.h"
#include "range/rules/ground.h"
#include "range/rules/loadout.h"

// Where a round goes, and what it strikes there.
namespace kestan2::range {

// The width of the square that shots scatter over. `motion` is how far the view has just moved, and `roll`,
// from 1 to 100, is the luck of the moment.
double spread(const Loadout& loadout, Distance hitArea, Vec2 motion, int roll);
// One pellet's offset within that square.
Vec2 scatter(double spread, float zoomScale, Random& random);
float bulletDrop(const GunRecord& gun, Distance distance);

struct TargetPose {
    Vec2 foot;
    bool isUp = false;
};

using TargetPoses = std::array<TargetPose, targetCount>;

// Where the pellets of a round would strike if it were fired now. What lies there sets the spread and the
// drop of the next placing.
class ShotPoints {
public:
    explicit ShotPoints(const Loadout& loadout) : loadout_(loadout) {}

    void calcHitPoint(Vec2 aimedAt, Vec2 motion, const TargetPoses& targets, Random& random);
    std::span<const Probe> points() const { return points_; }

private:
    const Loadout& loadout_;
    std::vector<Probe> points_;
    Distance hitArea_ = Distance::far;
    float dropY_ = 0;
};

struct TargetHit {
    // An index of `targetPlaces`.
    int target = 0;
    TargetPart part = TargetPart::body;
    Vec2 at;
};

struct WallHit {
    Distance distance = Distance::middle;
    Vec2 at;
};

// One round in flight. However many pellets it has, and however often they are placed anew, it scores at most
// one target and marks at most one wall.
class Shot {
public:
    explicit Shot(const GunRecord& gun) : range_(gun.Range) {}

    // Asked in this order, a target shields the wall behind it.
    std::optional<TargetHit> strikeTarget(std::span<const Probe> points, const TargetPoses& targets);
    std::optional<WallHit> strikeWall(std::span<const Probe> points);

private:
    bool reaches(Distance distance) const { return range_ >= distanceClass(distance).rangeNeed; }

    double range_;
    bool isShotLive_ = true;
    bool isTargetHit_ = false;
};

}  // namespace kestan2::range
