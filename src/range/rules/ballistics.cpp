#include "range/rules/ballistics.h"

#include <cmath>

namespace kestan2::range {
namespace {

// A bullet this fast flies straight.
constexpr double maxSpeed = 1500;
// On the screen, so that an optic makes them finer.
constexpr float shotRadius = 2;
constexpr float guideRadius = 5;

}  // namespace

double spread(const Loadout& loadout, Distance hitArea, Vec2 motion, int roll) {
    constexpr double whileSwinging = 40;
    if (std::abs(motion.x) > 10 || std::abs(motion.y) > 10) return whileSwinging;

    const double accuracy = loadout.gun.Accuracy * 100;
    return (100 - accuracy) * (loadout.isBipod > 0 ? 0.6 : 1) * distanceClass(hitArea).spreadFactor *
           (roll > accuracy ? 1.2 : 1);
}

Vec2 scatter(double spread, float zoomScale, Random& random) {
    const int bound = static_cast<int>(spread * zoomScale);
    return Vec2{random.between(-bound, bound), random.between(-bound, bound)} * (0.5f / zoomScale);
}

float bulletDrop(const GunRecord& gun, Distance distance) {
    return static_cast<float>(std::max(0.0, (maxSpeed - gun.Speed) / distanceClass(distance).dropRate));
}

void ShotPoints::calcHitPoint(Vec2 aimedAt, Vec2 motion, const TargetPoses& targets, Random& random) {
    const float zoom = loadout_.zoomScale;
    const double width = spread(loadout_, hitArea_, motion, random.between(1, 100));
    points_.resize(static_cast<std::size_t>(loadout_.gun.RoundNum));
    for (Probe& point : points_) {
        point = {aimedAt + scatter(width, zoom, random) + Vec2{0, dropY_}, shotRadius / zoom};
    }

    const Probe guidePoint{points_.front().at, guideRadius / zoom};
    std::optional<Distance> distance = guidePoint.building();
    hitArea_ = distance.value_or(hitArea_);
    for (int index = 0; index < targetCount; ++index) {
        const Distance standsAt = targetPlaces[index].distance;
        if (guidePoint.partOfTarget(standsAt, targets[index].foot)) distance = standsAt;
    }
    if (distance) dropY_ = bulletDrop(loadout_.gun, *distance);
}

std::optional<TargetHit> Shot::strikeTarget(std::span<const Probe> points, const TargetPoses& targets) {
    if (isTargetHit_) return std::nullopt;
    for (const Probe& point : points) {
        for (int index = 0; index < targetCount; ++index) {
            const Distance distance = targetPlaces[index].distance;
            const auto part = point.partOfTarget(distance, targets[index].foot);
            if (!part || !targets[index].isUp) continue;
            isShotLive_ = false;
            if (!reaches(distance)) continue;
            isTargetHit_ = true;
            return TargetHit{index, *part, point.at};
        }
    }
    return std::nullopt;
}

std::optional<WallHit> Shot::strikeWall(std::span<const Probe> points) {
    if (!isShotLive_) return std::nullopt;
    for (const Probe& point : points) {
        const auto distance = point.building();
        if (!distance || !reaches(*distance)) continue;
        isShotLive_ = false;
        return WallHit{*distance, point.at};
    }
    return std::nullopt;
}

}  // namespace kestan2::range
