#include "bake/picture/image.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace kestan2::bake {

Box united(const Box& a, const Box& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

Image::Image(const Box& box)
    : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(box.width, 1), std::max(box.height, 1)),
            box.x, box.y) {}

Image::Image(cairo_surface_t* surface, int x, int y)
    : surface_(surface, cairo_surface_destroy),
      box_{x, y, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)} {
    if (const cairo_status_t status = cairo_surface_status(surface)) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

Pen Image::pen() const {
    Pen pen(cairo_create(surface()), cairo_destroy);
    cairo_translate(pen.get(), -box_.x, -box_.y);
    return pen;
}

void Image::paintWith(cairo_t* pen) const {
    cairo_set_source_surface(pen, surface(), box_.x, box_.y);
    cairo_paint(pen);
}

Box Image::ink() const {
    if (cairo_image_surface_get_format(surface()) != CAIRO_FORMAT_ARGB32) return box_;
    cairo_surface_flush(surface());
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()));
    Box ink;
    for (int y = 0; y < box_.height; ++y, row += box_.width) {
        int left = 0;
        int right = box_.width;
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        if (left < right) ink = united(ink, {box_.x + left, box_.y + y, right - left, 1});
    }
    return ink;
}

Image Image::cropped(const Box& box) const {
    Image part(box);
    if (!box.empty()) paintWith(part.pen().get());
    return part;
}

}  // namespace kestan2::bake
