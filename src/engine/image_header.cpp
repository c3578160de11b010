#include "engine/image_header.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/files.h"
#include "engine/graphics.h"

namespace kestan2 {
namespace {

constexpr double inchesPerMetre = 39.37;
constexpr double centimetresPerInch = 2.54;

// Reads big-endian fields, a block at a time. Past the end of the file it gives zeros, and is no longer good.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : file_(file), good_(file_.isOpen()) {}

    bool good() const { return good_; }
    std::uint64_t position() const { return position_; }
    void seek(std::uint64_t position) { position_ = position; }

    std::string text(std::size_t length) {
        std::string bytes(length, '\0');
        if (!good_) return bytes;
        if (position_ < blockAt_ || position_ + length > blockAt_ + block_.size()) {
            blockAt_ = position_;
            block_ = file_.read(position_, std::max(length, blockSize)).value_or("");
        }
        const std::size_t from = position_ - blockAt_;
        const std::size_t got = std::min(length, block_.size() - std::min(from, block_.size()));
        block_.copy(bytes.data(), got, from);
        good_ = got == length;
        position_ += got;
        return bytes;
    }

    std::int32_t number(std::size_t length) {
        std::uint32_t value = 0;
        for (const unsigned char byte : text(length)) value = value << 8 | byte;
        return static_cast<std::int32_t>(value);
    }

    // Some writers pad their files, so the closing mark need not be the very last thing.
    bool endsNear(std::string_view mark) {
        if (!good()) return false;
        const std::uint64_t size = file_.size();
        const std::uint64_t tail = std::min<std::uint64_t>(size, 64);
        seek(size - tail);
        return text(tail).find(mark) != std::string::npos;
    }

private:
    static constexpr std::size_t blockSize = 4096;

    PlainFile file_;
    bool good_;
    std::uint64_t position_ = 0;
    std::string block_;
    std::uint64_t blockAt_ = 0;
};

int densityAt(double dotsPerInch) {
    return std::abs(dotsPerInch - 144) < 1.5 ? 2 : 1;
}

std::optional<ImageHeader> readPng(Reader& in) {
    if (in.text(6) != "NG\r\n\x1a\n") return std::nullopt;
    ImageHeader header;
    while (in.good()) {
        const std::uint64_t length = static_cast<std::uint32_t>(in.number(4));
        const std::string chunk = in.text(4);
        if (chunk == "IDAT") return in.endsNear("IEND") ? std::optional(header) : std::nullopt;

        // The three chunks of interest all begin with an x, a y and one more byte.
        const std::uint64_t next = in.position() + length + 4;
        const int x = in.number(4);
        const int y = in.number(4);
        const int unit = in.number(1);
        if (chunk == "IHDR") {
            header.width = x;
            header.height = y;
        } else if (chunk == "pHYs" && unit == 1) {
            header.density = densityAt(x / inchesPerMetre);
        } else if (chunk == "oFFs" && unit == 0) {
            header.offset = {x, y};
        }
        in.seek(next);
    }
    return std::nullopt;
}

// Tables, comments and application data. A decoder reads other segments in ways of its own, and could find in
// them a frame of another size than the one that is vetted here.
bool mayPrecedeFrame(int marker) {
    return (marker >= 0xe0 && marker <= 0xef) || marker == 0xc4 || marker == 0xdb || marker == 0xdd ||
           marker == 0xfe;
}

std::optional<ImageHeader> readJpeg(Reader& in) {
    constexpr int jfif = 0xe0, baselineFrame = 0xc0, progressiveFrame = 0xc2;
    ImageHeader header;
    while (in.number(1) == 0xff) {
        const int marker = in.number(1);
        const std::uint64_t start = in.position();
        const int length = in.number(2);
        if (length < 2) break;
        if (marker == jfif && in.text(7).starts_with("JFIF")) {
            const int unit = in.number(1);
            const int dots = in.number(2);
            if (unit != 0) header.density = densityAt(unit == 1 ? dots : dots * centimetresPerInch);
        } else if (marker >= baselineFrame && marker <= progressiveFrame) {
            in.seek(start + 3);
            header.height = in.number(2);
            header.width = in.number(2);
            return in.endsNear("\xff\xd9") ? std::optional(header) : std::nullopt;
        } else if (!mayPrecedeFrame(marker)) {
            break;
        }
        in.seek(start + length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> readImageHeader(const std::filesystem::path& file) {
    Reader in(file);
    const std::string magic = in.text(2);
    const auto header = magic == "\x89P" ? readPng(in) : magic == "\xff\xd8" ? readJpeg(in) : std::nullopt;
    const auto isSane = [](int side) { return side > 0 && side <= Graphics::largestSide; };
    return header && isSane(header->width) && isSane(header->height) ? header : std::nullopt;
}

}  // namespace kestan2
