#include "platform/bitmap.h"

#include <SDL_image.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <span>

#include "engine/files.h"
#include "platform/files.h"
#include "platform/sdl.h"

namespace kestan2::platform {
namespace {

constexpr int jpegQuality = 88;
// Pixel by pixel, so that a finger on the edge of one part is told from one on the part beside it.
constexpr int inkCell = 1;
constexpr int leastInkAlpha = 32;
// What hides nearly all that lies behind it.
constexpr int leastSolidAlpha = 128;
// Pictures are smooth or clear over wide areas, which even the fastest level packs tenfold.
constexpr int fastestPacking = 1;

int dividedUp(int length, int divisor) {
    return (length + divisor - 1) / divisor;
}

// Left to itself SDL_image starts each codec at its first use, which two threads must not do at once.
void startCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Pixel premultiplied(Color color) {
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>((value * color.alpha + 127) / 255);
    };
    return {scaled(color.blue), scaled(color.green), scaled(color.red), color.alpha};
}

Pixel unpremultiplied(Pixel pixel) {
    if (pixel.alpha == 0) return pixel;
    const auto scaled = [&](int value) { return static_cast<std::uint8_t>(value * 255 / pixel.alpha); };
    return {scaled(pixel.blue), scaled(pixel.green), scaled(pixel.red), pixel.alpha};
}

bool Bitmap::isOpaque() const {
    // In blocks of whole words, which the compiler tests many at a time: a picture is made into a texture in
    // the frame that needs it.
    constexpr std::size_t block = 256;
    const auto opaque = [](std::span<const Pixel> run) {
        std::uint32_t all = ~0u;
        for (const Pixel pixel : run) all &= std::bit_cast<std::uint32_t>(pixel);
        return std::bit_cast<Pixel>(all).alpha == 255;
    };
    const std::span<const Pixel> all(pixels);
    for (std::size_t at = 0; at < all.size(); at += block) {
        if (!opaque(all.subspan(at, std::min(block, all.size() - at)))) return false;
    }
    return true;
}

Bitmap Bitmap::reduced(int factor) const {
    Bitmap result(dividedUp(width, factor), dividedUp(height, factor));
    const float share = 1.f / static_cast<float>(factor * factor);
    const auto mean = [&](int sum) {
        return static_cast<std::uint8_t>(static_cast<float>(sum) * share + 0.5f);
    };
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            int blue = 0, green = 0, red = 0, alpha = 0;
            for (int row = y * factor; row < (y + 1) * factor; ++row) {
                for (int column = x * factor; column < (x + 1) * factor; ++column) {
                    const Pixel pixel = at(std::min(column, width - 1), std::min(row, height - 1));
                    blue += pixel.blue;
                    green += pixel.green;
                    red += pixel.red;
                    alpha += pixel.alpha;
                }
            }
            result.at(x, y) = {mean(blue), mean(green), mean(red), mean(alpha)};
        }
    }
    return result;
}

PackedBitmap pack(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    const std::span whole = std::as_bytes(std::span(bitmap.pixels));
    // As large as the pixels, of which the packing fills mostly a tenth: left uncleared, the rest of its
    // pages are never touched, and so never taken from the system.
    const std::size_t room = ZSTD_compressBound(whole.size());
    const auto scratch = std::make_unique_for_overwrite<std::byte[]>(room);
    const std::size_t size = ZSTD_compress(scratch.get(), room, whole.data(), whole.size(), fastestPacking);
    if (ZSTD_isError(size)) return {};
    return {bitmap.width, bitmap.height, std::vector(scratch.get(), scratch.get() + size)};
}

Bitmap unpack(const PackedBitmap& packed) {
    if (packed.bytes.empty()) return {};
    Bitmap bitmap(packed.width, packed.height);
    const std::span whole = std::as_writable_bytes(std::span(bitmap.pixels));
    const std::size_t size =
        ZSTD_decompress(whole.data(), whole.size(), packed.bytes.data(), packed.bytes.size());
    if (ZSTD_isError(size) || size != whole.size()) return {};
    return bitmap;
}

Surface loadSurface(const std::filesystem::path& file) {
    startCodecs();
    // Read here rather than by SDL, which would wait on a pipe of that name for ever.
    const std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes) return nullptr;
    return Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
}

Bitmap loadBitmap(const std::filesystem::path& file) {
    const Surface decoded = loadSurface(file);
    if (!decoded) return {};
    Bitmap bitmap(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.alpha < 255) pixel = premultiplied({pixel.red, pixel.green, pixel.blue, pixel.alpha});
    }
    return bitmap;
}

bool saveBitmap(const Bitmap& bitmap, const std::filesystem::path& file, ImageFormat format) {
    if (bitmap.empty()) return false;
    startCodecs();
    const Surface surface = surfaceOver(bitmap);
    // SDL_image overlooks failed writes, so it encodes into memory that is sure to be enough.
    std::string encoded(bitmap.pixels.size() * 5 + 4096, '\0');
    const Owned<SDL_RWops, SDL_RWclose> out(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
    if (!surface || !out) return false;
    const int status = format == ImageFormat::png ? IMG_SavePNG_RW(surface.get(), out.get(), 0)
                                                  : IMG_SaveJPG_RW(surface.get(), out.get(), 0, jpegQuality);
    return status == 0 && replaceFile(file, std::string_view(encoded).substr(0, SDL_RWtell(out.get())));
}

InkMask::InkMask(const Bitmap& bitmap)
    : columns_(dividedUp(bitmap.width, inkCell)),
      rows_(dividedUp(bitmap.height, inkCell)),
      cells_(static_cast<std::size_t>(columns_) * rows_),
      solid_(cells_.size()) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int alpha = bitmap.at(x, y).alpha;
            if (alpha < leastInkAlpha) continue;
            const std::size_t cell = static_cast<std::size_t>(y / inkCell) * columns_ + x / inkCell;
            cells_[cell] = true;
            if (alpha >= leastSolidAlpha) solid_[cell] = true;
        }
    }
}

bool InkMask::touches(const Rect& area, Ink ink) const {
    const std::vector<bool>& cells = ink == Ink::solid ? solid_ : cells_;
    // Unlike std::clamp, these also tame what is not a number.
    const auto cell = [](float at, int count) {
        return static_cast<int>(
            std::fmin(std::fmax(std::floor(at / inkCell), -1.f), static_cast<float>(count)));
    };
    const int left = std::max(cell(area.left(), columns_), 0);
    const int right = std::min(cell(area.right(), columns_), columns_ - 1);
    const int bottom = std::min(cell(area.bottom(), rows_), rows_ - 1);
    for (int row = std::max(cell(area.top(), rows_), 0); row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (cells[row * columns_ + column]) return true;
        }
    }
    return false;
}

ClearTiles::ClearTiles(const Bitmap& bitmap)
    : columns_(dividedUp(bitmap.width, side)),
      rows_(dividedUp(bitmap.height, side)),
      inked_(index(0, rows_)) {
    // A pixel marks the tiles within a pixel of it, so a tile is inked when anything shows in its square
    // grown by a pixel on each side. Each row is read once, a band of columns at a time, and stops at the
    // first pixel that shows; light that is added has colour and no alpha, so any bit of a pixel shows.
    const auto shows = [](const Pixel& pixel) {
        return pixel.alpha != 0 || pixel.red != 0 || pixel.green != 0 || pixel.blue != 0;
    };
    std::vector<bool> rowInk(static_cast<std::size_t>(columns_));
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row =
            &bitmap.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width)];
        bool any = false;
        for (int column = 0; column < columns_; ++column) {
            const int from = std::max(column * side - 1, 0);
            const int to = std::min(column * side + side, bitmap.width - 1);
            const bool inked = std::any_of(row + from, row + to + 1, shows);
            rowInk[static_cast<std::size_t>(column)] = inked;
            any |= inked;
        }
        if (!any) continue;
        const int top = std::max(y - 1, 0) / side, bottom = std::min(y + 1, bitmap.height - 1) / side;
        for (int tileRow = top; tileRow <= bottom; ++tileRow) {
            for (int column = 0; column < columns_; ++column) {
                if (rowInk[static_cast<std::size_t>(column)]) inked_[index(column, tileRow)] = true;
            }
        }
    }
    any_ = std::ranges::find(inked_, false) != inked_.end();
}

}  // namespace kestan2::platform
