#pragma once

#include <cairo.h>

#include <memory>

namespace kestan2::bake {

// A rectangle of whole pixels, or of whole units of a drawing.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Box&) const = default;
};

// The smallest box around both. An empty box adds nothing.
Box united(const Box& a, const Box& b);

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels, and the place in a larger picture where they belong. Copies share their pixels.
class Image {
public:
    // Transparent. An empty box gives a single pixel.
    explicit Image(const Box& box);
    // Takes the surface over.
    Image(cairo_surface_t* surface, int x, int y);

    const Box& box() const { return box_; }
    cairo_surface_t* surface() const { return surface_.get(); }

    // Draws in the coordinates of the larger picture.
    Pen pen() const;
    void paintWith(cairo_t* pen) const;

    // The box around every pixel that is not transparent.
    Box ink() const;
    Image cropped(const Box& box) const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
    Box box_;
};

}  // namespace kestan2::bake
