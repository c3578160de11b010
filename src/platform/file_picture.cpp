#include "platform/file_picture.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/log.h"

namespace kestan2::platform {
namespace {

constexpr int backdropPixels = 1'000'000;
// The share of its pixels that a packed copy may take to be kept beside a texture from the start.
constexpr std::size_t smallPacking = 3;

}  // namespace

FilePicture::FilePicture(std::filesystem::path file, const ImageHeader& header,
                         std::weak_ptr<Workers> workers, float outputScale)
    : file_(std::move(file)),
      header_(header),
      workers_(std::move(workers)),
      firstLevel_(levelFor(outputScale)) {
    request(firstLevel_);
}

Vec2 FilePicture::size() const {
    return Vec2{header_.width, header_.height} * (1.f / header_.density);
}

Vec2 FilePicture::origin() const {
    return header_.offset * (1.f / header_.density);
}

std::size_t FilePicture::bytes() const {
    return sizeof(Pixel) * (header_.width >> firstLevel_) * (header_.height >> firstLevel_);
}

bool FilePicture::expect() const {
    // It keeps what it is made ready with for as long as it would after a drawing.
    unseenFor_ = 0;
    Level& at = levels_[firstLevel_];
    const auto workers = workers_.lock();
    if (workers && !at.texture && at.packed && !at.unpacking) {
        at.unpacking = workers->start([packed = at.packed] { return unpack(*packed); });
    }
    return !at.texture && (at.decoding || at.unpacking);
}

bool FilePicture::prepare(Display& display) const {
    const Level& at = levels_[firstLevel_];
    const auto pending = [](const auto& job) { return job && !job->isDone(); };
    if (pending(at.decoding) || pending(at.unpacking)) return false;
    if (!at.texture && (at.decoding || at.unpacking)) upload(firstLevel_, display);
    return true;
}

bool FilePicture::hasInk(const Rect& area) const {
    return ink().touches(scaled(area, header_.density));
}

bool FilePicture::hasSolidInk(const Rect& area) const {
    return ink().touches(scaled(area, header_.density), InkMask::Ink::solid);
}

const InkMask& FilePicture::ink() const {
    if (!ink_) {
        const auto& decoding = levels_[firstLevel_].decoding;
        ink_ = decoding ? decoding->result().ink : decode(file_, header_, 0).ink;
    }
    return *ink_;
}

void FilePicture::draw(const Canvas& canvas, const Quad& quad) const {
    drawn_ = true;
    const int level = readyLevel(levelFor(magnification(placement(quad))), canvas);
    Quad inTexels = quad;
    inTexels.region = scaled(quad.region, static_cast<float>(header_.density) / (1 << level));
    canvas.display.draw(*levels_[level].texture, inTexels);
}

FilePicture::Decoded FilePicture::decode(const std::filesystem::path& file, const ImageHeader& header,
                                         int level) {
    // The file may have been replaced since its header was vetted.
    const auto current = readImageHeader(file);
    const bool fits = current && current->width == header.width && current->height == header.height;
    Bitmap bitmap = fits ? loadBitmap(file) : Bitmap{};
    if (bitmap.empty()) logLine("cannot decode the picture " + file.string());
    InkMask ink(bitmap);
    return {level == 0 ? std::move(bitmap) : bitmap.reduced(1 << level), std::move(ink)};
}

FilePicture::Packed FilePicture::packedIfSmall(const Bitmap& bitmap) {
    auto packed = std::make_shared<const PackedBitmap>(pack(bitmap));
    if (packed->bytes.size() * smallPacking > std::as_bytes(std::span(bitmap.pixels)).size()) return nullptr;
    return packed;
}

int FilePicture::levelFor(float pixelsPerUnit) const {
    // Two texels to a pixel keep a picture crisp when it is turned or lies between pixels. For a backdrop
    // that is not worth four times the memory.
    const float mostTexelsPerPixel = header_.width * header_.height >= backdropPixels ? 1.8f : 3.f;
    int level = 0;
    while (level + 1 < levelCount && header_.density > mostTexelsPerPixel * pixelsPerUnit * (1 << level)) {
        ++level;
    }
    return level;
}

void FilePicture::request(int level) const {
    const auto workers = workers_.lock();
    if (!workers || levels_[level].decoding) return;
    levels_[level].decoding =
        workers->start([file = file_, header = header_, level] { return decode(file, header, level); });
}

bool FilePicture::rest() const {
    unseenFor_ = std::exchange(drawn_, false) ? 0 : std::min(unseenFor_ + 1, unseenRests);
    bool freed = false;
    for (Level& level : levels_) {
        if (level.packing && level.packing->isDone()) {
            level.packed = std::exchange(level.packing, nullptr)->result();
            freed = true;
        }
        if (unseenFor_ == unseenRests && level.packed && level.texture) {
            level.texture.reset();
            freed = true;
        }
    }
    return freed;
}

void FilePicture::upload(int level, Display& display) const {
    Level& at = levels_[level];
    if (at.packed) {
        // One that is not done may lie with a worker that waits for a core: unpacking here takes no longer.
        if (const auto unpacking = std::exchange(at.unpacking, nullptr); unpacking && unpacking->isDone()) {
            at.texture = display.upload(unpacking->result());
        } else {
            at.texture = display.upload(unpack(*at.packed));
        }
        return;
    }
    auto decoding = std::move(at.decoding);
    if (!decoding) decoding = std::make_shared<Job<Decoded>>([&] { return decode(file_, header_, level); });
    const Decoded& decoded = decoding->result();
    at.texture = display.upload(decoded.bitmap);
    if (!ink_) ink_ = decoded.ink;
    // The pixels are packed after the texture is made, so that nothing waits for that, and let go of as
    // soon as they are.
    auto work = [decoding]() mutable {
        return packedIfSmall(std::exchange(decoding, nullptr)->result().bitmap);
    };
    const auto workers = workers_.lock();
    if (workers) {
        at.packing = workers->start(std::move(work));
    } else {
        at.packed = work();
    }
}

int FilePicture::readyLevel(int wanted, const Canvas& canvas) const {
    if (!levels_[wanted].texture && levels_[wanted].packed) upload(wanted, canvas.display);
    if (levels_[wanted].texture) return wanted;
    request(wanted);
    const auto& decoding = levels_[wanted].decoding;
    const int level = canvas.exact || !decoding || decoding->isDone() ? wanted : firstLevel_;
    if (!levels_[level].texture) upload(level, canvas.display);
    return level;
}

}  // namespace kestan2::platform
