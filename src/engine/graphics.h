#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace kestan2 {

// An image or a line of lettering, ready to be drawn. Its pixels are let go with the last reference to it.
// All measures are content units from its top-left corner, whatever the density of its file.
class Picture {
public:
    virtual ~Picture() = default;

    virtual Vec2 size() const = 0;
    // Where the top-left corner lay in the drawing that the picture was cut from; (0, 0) for a whole one.
    virtual Vec2 origin() const = 0;
    // Whether anything more solid than a faint haze is drawn inside `area`: a smoked window counts.
    virtual bool hasInk(const Rect& area) const = 0;
    // The same for what hides nearly all that lies behind it: a smoked window does not count.
    virtual bool hasSolidInk(const Rect& area) const { return hasInk(area); }
};

using PictureRef = std::shared_ptr<const Picture>;

enum class Blend { normal, additive };

// One picture, or a region of one, on its way to the screen.
struct Quad {
    Rect region;
    // The rectangle that the region is stretched over, before `transform` takes it to the screen.
    Rect place;
    Transform transform;
    Color tint;
    Blend blend = Blend::normal;
};

struct Vertex {
    Vec2 at;
    Color color;
};

// The seam through which everything is drawn. Coordinates are those of the content area.
class Graphics {
public:
    // In pixels. A larger file counts as no picture.
    static constexpr int largestSide = 8192;

    virtual ~Graphics() = default;

    // A PNG or JPEG file; null when it is missing or is no picture. A file that has been written anew since
    // it was last asked for is read anew.
    virtual PictureRef picture(const std::filesystem::path& file) = 0;
    // White lettering, `size` units to the em. Line feeds part the lines, which are aligned left.
    virtual PictureRef lettering(const std::string& text, float size, bool bold) = 0;

    // The picture is about to be drawn. Where making it ready to draw takes work, that begins now, off the
    // frame, and pictures expected so are made ready a few each frame, in the order asked for.
    virtual void expect(const PictureRef& picture) = 0;

    virtual void draw(const Picture& picture, const Quad& quad) = 0;
    // Every three vertices are a triangle.
    virtual void fill(std::span<const Vertex> triangles) = 0;
    // Confines drawing to `area`, until the next call.
    virtual void clip(std::optional<Rect> area) = 0;

    // Writes what `paint` draws within `region`, over black, `pixels` in size: a PNG when the name ends in
    // ".png", else a JPEG. The file is replaced whole or not at all; false when it could not be written.
    virtual bool savePicture(const std::filesystem::path& file, const Rect& region, Vec2 pixels,
                             const std::function<void()>& paint) = 0;

    virtual std::size_t textureBytesInUse() const = 0;
    // A screen has been left: what no node shows any longer need not be kept for when it is asked for again.
    virtual void forgetUnshown() {}
};

}  // namespace kestan2
