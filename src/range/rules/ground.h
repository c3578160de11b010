#pragma once

#include <array>
#include <optional>

#include "engine/geometry.h"
#include "engine/millis.h"

// Where things stand on the range. Places are those of the unmagnified view at rest, whatever optic the
// player looks through; they are also the places that the players of a match tell each other.
namespace kestan2::range {

enum class Distance { near, middle, far };

struct DistanceClass {
    // The least `Range` of a gun whose shots get there.
    double rangeNeed;
    // From the shot to the sight of its impact.
    Millis hitDelay;
    // The larger, the less a slow bullet drops.
    double dropRate;
    double spreadFactor;
};

const DistanceClass& distanceClass(Distance distance);

// Large targets stand at the middle distance and small ones far away.
struct TargetPlace {
    Vec2 foot;
    Distance distance = Distance::middle;
    // How far to the right it runs once it is up.
    float run = 0;
};

inline constexpr int targetCount = 14;
extern const std::array<TargetPlace, targetCount> targetPlaces;

enum class TargetKind { normal, red };
enum class TargetPart { head, body };

// The zones follow the outline of the target's picture. They overlap at the neck.
Rect targetZone(Distance distance, Vec2 foot, TargetPart part);

// A small disc that finds out what lies at a place.
struct Probe {
    Vec2 at;
    float radius = 0;

    bool touches(const Rect& zone) const;
    // The head, where it touches both zones.
    std::optional<TargetPart> partOfTarget(Distance distance, Vec2 foot) const;
    // The distance of the building that it touches.
    std::optional<Distance> building() const;
};

}  // namespace kestan2::range
