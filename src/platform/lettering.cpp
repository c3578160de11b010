#include "platform/lettering.h"

#include <utility>

namespace kestan2::platform {
namespace {

constexpr float largestEm = 1000;
constexpr float longestRaster = 4000;

bool isNear(float scale, float other) {
    return std::abs(scale - other) <= other * 0.004f;
}

// Whether the map puts each texel of a raster at `scale` on a pixel of its own, give or take a shift.
bool isUprightAt(const Transform& map, float scale) {
    return isNear(map.a, scale) && isNear(map.d, scale) && std::abs(map.b) + std::abs(map.c) < 1e-4f;
}

}  // namespace

Lettering::Lettering(std::shared_ptr<Typesetter> typesetter, std::string_view text, float size, bool bold)
    : typesetter_(std::move(typesetter)),
      layout_(typesetter_->layOut(text, bold)),
      em_(size > 0 ? std::min(size, largestEm) : 0) {}

bool Lettering::hasInk(const Rect& area) const {
    return !layout_.glyphs.empty() && area.right() >= 0 && area.bottom() >= 0 && area.left() <= size().x &&
           area.top() <= size().y;
}

void Lettering::draw(const Canvas& canvas, const Quad& quad) const {
    if (layout_.glyphs.empty() || em_ == 0) return;
    Transform map = placement(quad);
    const Raster& raster = rasterFor(magnification(map), canvas);
    if (isUprightAt(map, raster.scale)) {
        map = {.a = raster.scale,
               .d = raster.scale,
               .shift = {std::round(map.shift.x), std::round(map.shift.y)}};
    }

    // The whole text is drawn with what hangs over its box; a region of it is cut as asked.
    const Vec2 margin{raster.margin, raster.margin};
    const bool isWhole = quad.region.topLeft == Vec2{} && quad.region.size == size();
    const Rect texels =
        isWhole ? Rect{{}, raster.texture->size()}
                : Rect{quad.region.topLeft * raster.scale + margin, quad.region.size * raster.scale};
    const Rect place = scaled({texels.topLeft - margin, texels.size}, 1 / raster.scale);
    canvas.display.draw(*raster.texture, {texels, place, map, quad.tint, quad.blend});
}

const Lettering::Raster& Lettering::rasterFor(float scale, const Canvas& canvas) const {
    // While a text grows or shrinks it is stretched, not rasterised anew for each frame.
    const bool isAtRest = std::exchange(lastScale_, scale) == scale || canvas.exact;
    const bool isZoomed = !isNear(scale, canvas.scale) && scale * em_ >= 2;
    if (isZoomed && (isAtRest || isNear(scale, zoomed_.scale))) {
        return refreshed(zoomed_, scale, canvas.display);
    }
    return refreshed(plain_, canvas.scale, canvas.display);
}

const Lettering::Raster& Lettering::refreshed(Raster& raster, float scale, Display& display) const {
    scale = std::min(scale, longestRaster / (std::max(size().x, size().y) + em_));
    if (raster.texture && isNear(raster.scale, scale)) return raster;
    const int margin = 1 + static_cast<int>(std::ceil(em_ * scale / 10));
    raster = {scale, margin, display.upload(typesetter_->rasterise(layout_, em_ * scale, margin))};
    return raster;
}

}  // namespace kestan2::platform
