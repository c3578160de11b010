#pragma once

#include "platform/cache.h"
#include "platform/display.h"
#include "platform/file_picture.h"
#include "platform/lettering.h"
#include "platform/viewport.h"

namespace kestan2::platform {

// Draws content coordinates onto a display, which it opens only when something needs it.
class SdlGraphics final : public Graphics {
public:
    explicit SdlGraphics(const WindowOptions& options);

    PictureRef picture(const std::filesystem::path& file) override;
    PictureRef lettering(const std::string& text, float size, bool bold) override;

    void expect(const PictureRef& picture) override;
    // These three do nothing unless they are called from a `paint`.
    void draw(const Picture& picture, const Quad& quad) override;
    void fill(std::span<const Vertex> triangles) override;
    void clip(std::optional<Rect> area) override;

    bool savePicture(const std::filesystem::path& file, const Rect& region, Vec2 pixels,
                     const std::function<void()>& paint) override;
    std::size_t textureBytesInUse() const override;
    void forgetUnshown() override;

    Display& display();
    bool present(const std::function<void()>& paint);
    bool saveFrame(const std::filesystem::path& png, const std::function<void()>& paint,
                   bool drawnAnew = false);

private:
    struct Frame {
        Viewport viewport;
        bool exact = false;
    };

    void prepareArrivals();
    void restPictures();
    void paintFrame(const Frame& frame, const std::function<void()>& paint);
    Bitmap capture(Vec2 pixels, const Viewport& viewport, const std::function<void()>& paint,
                   bool drawnAnew = false);
    Vec2 outputSize() const;

    WindowOptions options_;
    std::shared_ptr<Display> display_;
    std::optional<Frame> frame_;
    // Null offscreen, where most pictures are never drawn.
    std::shared_ptr<Workers> workers_;
    // Pictures that may have no texture yet, in the order of their decoding or of their being expected.
    std::deque<std::weak_ptr<const FilePicture>> arriving_;
    // Every picture that may hold textures, and the frames until they are next told to rest.
    std::vector<std::weak_ptr<FilePicture>> resting_;
    int framesToRest_ = 0;
    std::shared_ptr<Typesetter> typesetter_ = std::make_shared<Typesetter>();
    Cache<FilePicture> pictures_{12 << 20};
    Cache<Lettering> letterings_{1 << 20};
};

}  // namespace kestan2::platform
