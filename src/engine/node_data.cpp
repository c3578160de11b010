#include "engine/node_data.h"

namespace kestan2 {
namespace {

constexpr float fingertip = 32;

}  // namespace

Rect ImageContent::region() const {
    const int columns =
        picture && frameSize.x > 0 ? std::max(1, static_cast<int>(picture->size().x / frameSize.x)) : 1;
    return {Vec2{frame % columns, frame / columns} * frameSize, frameSize};
}

Rect NodeData::contentArea() const {
    const auto* image = std::get_if<ImageContent>(&content);
    if (inDrawing && image && image->picture) return {image->picture->origin(), size};
    return {size * anchor * -1, size};
}

bool NodeData::hitsOnInk() const {
    const auto* image = std::get_if<ImageContent>(&content);
    return !hitArea && inkReach && image && image->picture;
}

std::optional<float> NodeData::hitDistance(Vec2 local) const {
    if (hitArea) return hitArea->contains(local) ? std::optional(0.f) : std::nullopt;
    const Rect area = contentArea();
    if (area.empty()) return std::nullopt;
    if (!hitsOnInk()) return area.contains(local) ? std::optional(0.f) : std::nullopt;

    // The smaller the image, the further it reaches beyond its ink.
    const Vec2 reach{std::max(*inkReach, (fingertip - size.x) / 2),
                     std::max(*inkReach, (fingertip - size.y) / 2)};
    // On a sheet, in the frame that shows.
    const auto& image = std::get<ImageContent>(content);
    const Vec2 frame = image.region().topLeft;
    const auto inkWithin = [&](float distance) {
        if (distance == 0) {
            return area.contains(local) && image.picture->hasInk({local - area.topLeft + frame, {}});
        }
        const Vec2 half{std::min(distance, reach.x), std::min(distance, reach.y)};
        const Rect near = Rect::around(local, half * 2).intersected(area);
        return !near.empty() && image.picture->hasInk({near.topLeft - area.topLeft + frame, near.size});
    };
    float far = std::max(reach.x, reach.y);
    if (!inkWithin(far)) return std::nullopt;
    if (inkWithin(0)) return 0.f;
    // The nearest ink, to a tenth of a unit.
    float close = 0;
    while (far - close > 0.1f) {
        const float middle = (close + far) / 2;
        inkWithin(middle) ? far = middle : close = middle;
    }
    return far;
}

}  // namespace kestan2
