#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/geometry.h"

namespace kestan2::platform {

// The colours are premultiplied by alpha, so that filtering leaves no dark fringe.
struct Pixel {
    std::uint8_t blue = 0, green = 0, red = 0, alpha = 0;
};

Pixel premultiplied(Color color);
Pixel unpremultiplied(Pixel pixel);

// Pixels in main memory, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    bool empty() const { return pixels.empty(); }
    int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

    bool isOpaque() const;
    // Each pixel is the mean of a square of `factor` by `factor`. Sizes are rounded up.
    Bitmap reduced(int factor) const;
};

// Where a bitmap has not a single pixel that shows, in square tiles: what a texture need not draw.
class ClearTiles {
public:
    static constexpr int side = 32;

    ClearTiles() = default;
    // A tile counts as clear only when nothing shows within a pixel of it either, since filtering reaches
    // that far.
    explicit ClearTiles(const Bitmap& bitmap);

    // False when the bitmap has no clear tile.
    bool any() const { return any_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool clear(int column, int row) const { return !inked_[index(column, row)]; }

private:
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int columns_ = 0;
    int rows_ = 0;
    bool any_ = false;
    std::vector<bool> inked_;
};

// A bitmap squeezed to a small share of its size, which comes back whole in a few milliseconds.
struct PackedBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::byte> bytes;
};

// Empty for an empty bitmap.
PackedBitmap pack(const Bitmap& bitmap);
Bitmap unpack(const PackedBitmap& packed);

enum class ImageFormat { png, jpeg };

// Empty when the file cannot be decoded. May be called from any thread.
Bitmap loadBitmap(const std::filesystem::path& file);
// Replaces the file whole or not at all. The bitmap must be opaque.
bool saveBitmap(const Bitmap& bitmap, const std::filesystem::path& file, ImageFormat format);

// A coarse record of where a bitmap is solid, small enough to keep when the pixels are gone.
class InkMask {
public:
    InkMask() = default;
    explicit InkMask(const Bitmap& bitmap);

    enum class Ink { faint, solid };

    // `area` is in pixels of the bitmap.
    bool touches(const Rect& area, Ink ink = Ink::faint) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> cells_;
    std::vector<bool> solid_;
};

}  // namespace kestan2::platform
