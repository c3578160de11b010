#include "bake/picture/portrait.h"

#include <algorithm>
#include <cmath>

namespace kestan2::bake {
namespace {

Image turned(const Image& image, double radians) {
    const Box& box = image.box();
    const int radius = static_cast<int>(std::hypot(box.width, box.height) / 2) + 2;
    const Image result({-radius, -radius, 2 * radius, 2 * radius});
    const Pen pen = result.pen();
    cairo_rotate(pen.get(), radians);
    cairo_translate(pen.get(), -box.x - box.width / 2.0, -box.y - box.height / 2.0);
    image.paintWith(pen.get());
    return result.cropped(result.ink());
}

// Shrinking the silhouette and stretching it again is blur enough for a shadow.
void castShadow(const Image& subject, const Image& onto) {
    const Box& box = subject.box();
    Image blurred = resized(subject, box.width / 18, box.height / 18);
    for (const int divisor : {9, 4, 1}) blurred = resized(blurred, box.width / divisor, box.height / divisor);
    const Pen pen = onto.pen();
    cairo_set_source_rgba(pen.get(), 0, 0.03, 0.03, 0.55);
    cairo_mask_surface(pen.get(), blurred.surface(), box.height * 0.01, box.height * 0.028);
}

}  // namespace

Image flattened(const std::vector<Image>& images) {
    Box ink;
    for (const Image& image : images) ink = united(ink, image.ink());
    Image result(ink);
    const Pen pen = result.pen();
    for (const Image& image : images) image.paintWith(pen.get());
    return result;
}

Image portrait(const Image& subject, const Image& backdrop, const Framing& framing) {
    constexpr double tilt = -0.5;
    constexpr double thinFrom = 2.8;
    const bool tilts = framing.mayTilt && subject.box().width > thinFrom * subject.box().height;
    const Image posed = tilts ? turned(subject, tilt) : subject;

    const Box& frame = backdrop.box();
    const Box& box = posed.box();
    const double scale = std::min(
        {framing.fill * frame.width / box.width, framing.fill * frame.height / box.height, framing.maxScale});
    const Image placed(frame);
    const Pen pen = placed.pen();
    cairo_translate(pen.get(), frame.width / 2.0, frame.height / 2.0);
    cairo_scale(pen.get(), scale, scale);
    cairo_translate(pen.get(), -box.x - box.width / 2.0, -box.y - box.height / 2.0);
    posed.paintWith(pen.get());

    Image result = backdrop.cropped(frame);
    castShadow(placed, result);
    placed.paintWith(result.pen().get());
    return result;
}

Image resized(const Image& image, int width, int height) {
    Image result({0, 0, width, height});
    const Pen pen = result.pen();
    cairo_scale(pen.get(), double(result.box().width) / image.box().width,
                double(result.box().height) / image.box().height);
    cairo_set_source_surface(pen.get(), image.surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    cairo_paint(pen.get());
    return result;
}

}  // namespace kestan2::bake
