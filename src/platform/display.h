#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/graphics.h"
#include "platform/bitmap.h"
#include "platform/draw_list.h"
#include "platform/sdl.h"
#include "platform/still_layers.h"
#include "platform/window.h"

namespace kestan2::platform {

class Display;

// The size of a window that fits the screen, from the size asked for and the part of the screen it may use.
Vec2 fittedWindowSize(Vec2 given, Vec2 usable);
// The size of a window that is larger than the part of the screen it may use, made to sit on it at the same
// proportions. Any other size stays.
Vec2 shrunkWindowSize(Vec2 given, Vec2 usable);

// A bitmap in the renderer's keeping. It may outlive its display, which then takes the pixels along.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // `serial` tells it from every other texture of its display, those gone before included.
    Texture(std::weak_ptr<Display> display, std::uint64_t serial, SDL_Texture* handle, Vec2 size, bool opaque,
            ClearTiles clear = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Vec2 size() const { return size_; }
    // Null when the renderer refused the bitmap; then nothing is drawn.
    SDL_Texture* handle() const { return handle_; }

private:
    friend class Display;

    std::size_t bytes() const { return static_cast<std::size_t>(size_.x * size_.y) * sizeof(Pixel); }

    std::weak_ptr<Display> display_;
    std::uint64_t serial_;
    SDL_Texture* handle_;
    Vec2 size_;
    bool opaque_;
    ClearTiles clear_;
};

// An SDL window and its renderer. All measures here are pixels.
// The driver's means of telling when it has drawn a picture.
struct Fences;

class Display : public std::enable_shared_from_this<Display> {
public:
    // Throws std::runtime_error when there is no window to be had.
    static std::shared_ptr<Display> open(const WindowOptions& options);
    ~Display();

    Vec2 outputSize() const;
    // In the units of pointer events, which on a dense screen are larger than pixels.
    Vec2 windowSize() const;
    bool minimised() const;
    std::size_t textureBytes() const { return textureBytes_ + layers_.bytes(); }
    // About how many pixels the rasteriser drew for the last picture presented.
    double pixelsDrawn() const { return pixelsDrawn_; }

    std::shared_ptr<Texture> upload(const Bitmap& bitmap);

    // The quad's region is in pixels of the texture.
    void draw(const Texture& texture, const Quad& quad);
    void fill(std::span<const Vertex> triangles, const Transform& transform);
    void clip(const Rect& area);

    // Both have `paint` draw over black: for the window, which gives false when it shows just that already,
    // or for a bitmap, which is empty on failure. The window's picture goes to the driver, whose threads draw
    // it while this one gets on with other work; `show` puts it on the screen. A picture that is still on its
    // way when the next is presented is shown first.
    bool present(const std::function<void()>& paint);
    // False while the driver is still drawing the picture presented last.
    bool pictureReady();
    // Waits for the driver to finish the picture presented last, if it has not been shown, and shows it.
    // False when there was none.
    bool show();
    // Has `present` read back what it drew on the window, each frame, before it is shown: slow, for tests.
    void readBack(bool reads) { readsBack_ = reads; }
    // What the window was last given to show, while `readBack`.
    const Bitmap& readFrame() const { return readFrame_; }
    // Unless `drawnAnew`, it uses the layers that the window keeps, as the window would.
    Bitmap capture(int width, int height, const std::function<void()>& paint, bool drawnAnew = false);
    // The window has lost its picture, or may have.
    void forgetShown() { shown_.reset(); }
    // Makes a window that is larger than its screen smaller, to sit in the middle of it.
    void fitOnScreen();

private:
    friend class Texture;

    explicit Display(const WindowOptions& options);

    SDL_BlendMode blendMode(Blend blend) const;

    Subsystem video_{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    // SDL's software renderer, the last resort, cannot blend premultiplied colours.
    bool premultiplies_ = true;
    // The window stays hidden until there is something to show in it.
    bool hasShown_ = false;
    std::size_t textureBytes_ = 0;
    std::uint64_t texturesMade_ = 0;
    double pixelsDrawn_ = 0;
    bool readsBack_ = false;
    Bitmap readFrame_;
    DrawList list_;
    StillLayers layers_;
    std::optional<DrawList> shown_;
    // Where the driver can tell when it has drawn a picture, what `pictureReady` asks it.
    std::unique_ptr<Fences> fences_;
    // Set while a picture is on its way.
    void* drawing_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace kestan2::platform
