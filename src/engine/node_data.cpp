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

bool NodeData::isHit(Vec2 local) const {
    if (hitArea) return hitArea->contains(local);
    const Rect area = contentArea();
    if (area.empty()) return false;
    const auto* image = std::get_if<ImageContent>(&content);
    if (!inkReach || !image || !image->picture) return area.contains(local);

    // The smaller the image, the further it reaches beyond its ink.
    const Vec2 reach{std::max(*inkReach, (fingertip - size.x) / 2),
                     std::max(*inkReach, (fingertip - size.y) / 2)};
    const Rect near = Rect::around(local, reach * 2).intersected(area);
    // On a sheet, in the frame that shows.
    const Vec2 frame = image->region().topLeft;
    return !near.empty() && image->picture->hasInk({near.topLeft - area.topLeft + frame, near.size});
}

}  // namespace kestan2
