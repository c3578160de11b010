#include "range/rules/ground.h"

#include <cmath>
#include <span>

namespace kestan2::range {
namespace {

constexpr std::array<DistanceClass, 3> distanceClasses{{
    {.rangeNeed = 10, .hitDelay = 100ms, .dropRate = 600, .spreadFactor = 0.2},
    {.rangeNeed = 30, .hitDelay = 200ms, .dropRate = 250, .spreadFactor = 1},
    {.rangeNeed = 200, .hitDelay = 400ms, .dropRate = 70, .spreadFactor = 1.5},
}};

struct Silhouette {
    Vec2 head;
    // The head's height above the foot.
    float chin;
    Vec2 body;
};

// The pictures are 34 by 48 and 16 by 22.
constexpr Silhouette large{.head = {14, 18}, .chin = 30, .body = {32, 34}};
constexpr Silhouette small{.head = {7, 9}, .chin = 13, .body = {15, 16}};

// The outlines of the two buildings, from the top-left corner of each one's main block.
constexpr Vec2 middleCorner{134, 122.5};
constexpr Vec2 middleOutline[] = {{0, 0},     {252, 0},   {252, 197}, {317, 217},
                                  {317, 245}, {-65, 245}, {-65, 217}, {0, 197}};
constexpr Vec2 farCorner{402, 180};
constexpr Vec2 farOutline[] = {{0, 130},  {0, 84},   {23, 53},  {107, 53}, {107, 37}, {220, 37},
                               {235, 42}, {258, 65}, {255, 65}, {255, 84}, {260, 84}, {260, 130}};

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

bool isWithin(Vec2 offset, float radius) {
    return dot(offset, offset) <= radius * radius;
}

bool touchesOutline(std::span<const Vec2> outline, Vec2 point, float radius) {
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const Vec2 edge = to - from, offset = point - from;
        const float along = std::clamp(dot(offset, edge) / dot(edge, edge), 0.f, 1.f);
        if (isWithin(offset - edge * along, radius)) return true;
        const bool crossesLevel = (from.y > point.y) != (to.y > point.y);
        if (crossesLevel && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return inside;
}

}  // namespace

constexpr std::array<TargetPlace, targetCount> targetPlaces{{
    {{150, 275}},
    {{216, 270}},
    {{216, 340}},
    {{317, 209}},
    {{315, 268}},
    {{325, 340}},
    {{365, 268}},
    {{433, 292.5}, Distance::far},
    {{493, 292.5}, Distance::far},
    {{526, 289.5}, Distance::far},
    {{553, 289.5}, Distance::far},
    {{617, 289.5}, Distance::far},
    {{643, 289.5}, Distance::far},
    {.foot = {155, 122}, .run = 210},
}};

const DistanceClass& distanceClass(Distance distance) {
    return distanceClasses.at(static_cast<std::size_t>(distance));
}

Rect targetZone(Distance distance, Vec2 foot, TargetPart part) {
    const Silhouette& shape = distance == Distance::far ? small : large;
    const bool isHead = part == TargetPart::head;
    const Vec2 size = isHead ? shape.head : shape.body;
    return {foot - Vec2{size.x / 2, size.y + (isHead ? shape.chin : 0)}, size};
}

bool Probe::touches(const Rect& zone) const {
    const Vec2 nearest{std::clamp(at.x, zone.left(), zone.right()),
                       std::clamp(at.y, zone.top(), zone.bottom())};
    return isWithin(at - nearest, radius);
}

std::optional<TargetPart> Probe::partOfTarget(Distance distance, Vec2 foot) const {
    for (const TargetPart part : {TargetPart::head, TargetPart::body}) {
        if (touches(targetZone(distance, foot, part))) return part;
    }
    return std::nullopt;
}

std::optional<Distance> Probe::building() const {
    if (touchesOutline(middleOutline, at - middleCorner, radius)) return Distance::middle;
    if (touchesOutline(farOutline, at - farCorner, radius)) return Distance::far;
    return std::nullopt;
}

}  // namespace kestan2::range
