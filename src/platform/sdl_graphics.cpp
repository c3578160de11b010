#include "platform/sdl_graphics.h"

#include <fmt/core.h>
#include <malloc.h>

namespace kestan2::platform {
namespace {

constexpr float longestCapture = 4096;
constexpr auto preparingPerFrame = 3ms;
// A second of frames, so that a picture gives its textures back after some five seconds unseen.
constexpr int framesBetweenRests = 60;

unsigned decoderCount() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
}

// The C library's heap is set up before any thread starts, since a thread takes a heap of its own with its
// first block.
//
// Each thread that decodes pictures would keep the most that it ever held in a heap of its own, where nothing
// can hand it back; so every thread shares the one heap. Blocks of up to a few megabytes, such as the
// driver's buffers and the layers' textures that frames make and free, are kept in it for the next frames,
// rather than taken anew from the system and handed back each time; larger ones, most of them pictures being
// decoded, go back as soon as they are freed. Left alone, the C library would learn to keep blocks as large
// as the largest picture. The heap keeps 16 MB spare at its top; what decoding freed within it is handed back
// once the pictures that were asked for have arrived, and what resting pictures let go of, once they have.
[[maybe_unused]] const bool heapSetUp = [] {
#if defined(M_ARENA_MAX) && defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
    return true;
}();

void handBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

SdlGraphics::SdlGraphics(const WindowOptions& options)
    : options_(options), workers_(options.offscreen ? nullptr : std::make_shared<Workers>(decoderCount())) {}

Display& SdlGraphics::display() {
    if (!display_) display_ = Display::open(options_);
    return *display_;
}

Vec2 SdlGraphics::outputSize() const {
    return display_ ? display_->outputSize() : Vec2{options_.width, options_.height};
}

PictureRef SdlGraphics::picture(const std::filesystem::path& file) {
    const auto key = versionKey(file);
    if (!key) return nullptr;
    return pictures_.get(*key, [&]() -> std::shared_ptr<FilePicture> {
        const auto header = readImageHeader(file);
        if (!header) return nullptr;
        const float scale = Viewport::letterboxed(outputSize()).scale();
        auto made = std::make_shared<FilePicture>(file, *header, workers_, scale);
        if (workers_) arriving_.push_back(made);
        resting_.push_back(made);
        return made;
    });
}

PictureRef SdlGraphics::lettering(const std::string& text, float size, bool bold) {
    return letterings_.get(fmt::format("{} {} {}", size, bold, text),
                           [&] { return std::make_shared<Lettering>(typesetter_, text, size, bold); });
}

void SdlGraphics::expect(const PictureRef& picture) {
    const auto file = std::dynamic_pointer_cast<const FilePicture>(picture);
    // A picture just made is on its way already.
    if (file && file->expect() && (arriving_.empty() || arriving_.back().lock() != file)) {
        arriving_.push_back(file);
    }
}

void SdlGraphics::draw(const Picture& picture, const Quad& quad) {
    if (!frame_ || quad.tint.alpha == 0 || quad.region.empty()) return;
    const Viewport& viewport = frame_->viewport;
    Quad onPixels = quad;
    onPixels.transform = viewport.toPixels() * quad.transform;
    if (onPixels.transform(quad.place).intersected(viewport.area).empty()) return;
    static_cast<const Drawable&>(picture).draw({*display_, viewport.scale(), frame_->exact}, onPixels);
}

void SdlGraphics::fill(std::span<const Vertex> triangles) {
    if (frame_) display_->fill(triangles, frame_->viewport.toPixels());
}

void SdlGraphics::clip(std::optional<Rect> area) {
    if (!frame_) return;
    const Viewport& viewport = frame_->viewport;
    display_->clip(area ? viewport.toPixels()(*area).intersected(viewport.area) : viewport.area);
}

// A few at a time, so that a whole gun that has been waiting hidden does not hold up the frame that shows it.
void SdlGraphics::prepareArrivals() {
    using std::chrono::steady_clock;
    if (arriving_.empty()) return;
    const auto end = steady_clock::now() + preparingPerFrame;
    for (; !arriving_.empty() && steady_clock::now() < end; arriving_.pop_front()) {
        const auto picture = arriving_.front().lock();
        if (picture && !picture->prepare(display())) return;
    }
    if (arriving_.empty()) handBackFreedMemory();
}

void SdlGraphics::restPictures() {
    if (++framesToRest_ < framesBetweenRests) return;
    framesToRest_ = 0;
    bool freed = false;
    std::erase_if(resting_, [&freed](const std::weak_ptr<FilePicture>& weak) {
        const auto picture = weak.lock();
        if (picture && picture->rest()) freed = true;
        return !picture;
    });
    // What they let go of lies within the heap, which hands back only what is at its top by itself.
    if (freed) handBackFreedMemory();
}

void SdlGraphics::paintFrame(const Frame& frame, const std::function<void()>& paint) {
    frame_ = frame;
    clip(std::nullopt);
    paint();
    frame_.reset();
}

bool SdlGraphics::present(const std::function<void()>& paint) {
    const bool drawn = display().present([&] {
        paintFrame({Viewport::letterboxed(outputSize()), options_.offscreen}, paint);
    });
    // While the driver's threads draw the picture, this one makes textures for the frames to come.
    prepareArrivals();
    restPictures();
    return drawn;
}

Bitmap SdlGraphics::capture(Vec2 pixels, const Viewport& viewport, const std::function<void()>& paint,
                            bool drawnAnew) {
    return display().capture(
        static_cast<int>(pixels.x), static_cast<int>(pixels.y),
        [&] {
            paintFrame({viewport, true}, paint);
        },
        drawnAnew);
}

bool SdlGraphics::saveFrame(const std::filesystem::path& png, const std::function<void()>& paint,
                            bool drawnAnew) {
    return saveBitmap(capture(outputSize(), Viewport::letterboxed(outputSize()), paint, drawnAnew), png,
                      ImageFormat::png);
}

bool SdlGraphics::savePicture(const std::filesystem::path& file, const Rect& region, Vec2 pixels,
                              const std::function<void()>& paint) {
    pixels = {std::round(pixels.x), std::round(pixels.y)};
    const auto fits = [](float side) { return side >= 1 && side <= longestCapture; };
    if (region.empty() || !fits(pixels.x) || !fits(pixels.y)) return false;

    // Drawn at about the size of the screen and then reduced, a small picture comes out smooth.
    const int factor = std::clamp(static_cast<int>(std::ceil(DspW / std::max(pixels.x, pixels.y))), 1, 8);
    const Vec2 large = pixels * factor;
    const ImageFormat format = file.extension() == ".png" ? ImageFormat::png : ImageFormat::jpeg;
    return saveBitmap(capture(large, {region, {{}, large}}, paint).reduced(factor), file, format);
}

void SdlGraphics::forgetUnshown() {
    pictures_.forgetUnheld();
    letterings_.forgetUnheld();
    handBackFreedMemory();
}

std::size_t SdlGraphics::textureBytesInUse() const {
    return display_ ? display_->textureBytes() : 0;
}

}  // namespace kestan2::platform
