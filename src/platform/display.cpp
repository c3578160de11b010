#include "platform/display.h"

#include <SDL_opengl.h>
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <csignal>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/log.h"

namespace kestan2::platform {
namespace {

[[noreturn]] void failToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

void setHints(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns SIGINT and SIGTERM into a quit event, which nobody would read from an offscreen window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
}

// A terminal that is closed hangs up on the game that it started. SDL turns SIGINT and SIGTERM into a quit
// event, and a hang-up is passed on as the latter, so that the game ends as when its window is closed. One
// that is to be ignored, as under nohup, still is.
void endOnHangUp() {
    struct sigaction action {};
    if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = [](int) { std::raise(SIGTERM); };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

// Where it finds no screen, SDL falls back on a driver that shows nothing.
bool isBlindUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// In pixels on the output: a picture smaller than that is drawn whole, clear tiles and all.
constexpr float smallestSplit = 128 * 128;

// A share of the screen that leaves room for the desktop's own bars and for other windows.
constexpr float comfortableShare = 0.85f;

}  // namespace

// SDL's OpenGL renderer keeps a framebuffer for each size of target, and that framebuffer holds on to the
// last texture drawn into at its size, pixels and all, even once the texture is destroyed. Taken off it
// first, the texture goes at once.
void TargetReleaser::operator()(SDL_Texture* texture) const {
    using Attach = void(APIENTRY*)(GLenum, GLenum, GLenum, GLuint, GLint);
    SDL_RendererInfo info{};
    SDL_Texture* const drawnOn = SDL_GetRenderTarget(renderer);
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name == std::string_view("opengl")) {
        const auto attach = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
        if (attach && SDL_SetRenderTarget(renderer, texture) == 0) {
            attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
            // Destroying what it draws on turns a renderer back to the window.
            SDL_SetRenderTarget(renderer, drawnOn == texture ? nullptr : drawnOn);
        }
    }
    SDL_DestroyTexture(texture);
}

Vec2 fittedWindowSize(Vec2 given, Vec2 usable) {
    const float scale = std::min(usable.x / given.x, usable.y / given.y) * comfortableShare;
    if (scale <= 1) return given;
    return {std::round(given.x * scale), std::round(given.y * scale)};
}

Vec2 shrunkWindowSize(Vec2 given, Vec2 usable) {
    if (given.x <= usable.x && given.y <= usable.y) return given;
    const float scale = std::min(usable.x / given.x, usable.y / given.y) * comfortableShare;
    return {std::round(given.x * scale), std::round(given.y * scale)};
}

namespace {

SDL_Window* createWindow(const WindowOptions& options) {
    Vec2 size{options.width, options.height};
    SDL_Rect usable{};
    if (options.fitsScreen && !options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = fittedWindowSize(size, {usable.w, usable.h});
    }
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto create = [&](Uint32 more) {
        return SDL_CreateWindow("KESTAN2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.x), static_cast<int>(size.y), flags | more);
    };
    // With no depth buffer to mind, a software rasteriser skips whatever an opaque picture covers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Asking for OpenGL now spares the renderer making the window a second time.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    return window ? window : create(0);
}

SDL_BlendMode premultipliedMode(Blend blend) {
    const auto behind = blend == Blend::additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD);
}

// Whether each pixel's middle falls on the middle of a texel, to well within what filtering could tell.
bool texelForPixel(const Quad& quad) {
    constexpr float within = 1.f / 1024;
    const Transform& map = quad.transform;
    if (map.b != 0 || map.c != 0) return false;
    const Vec2 stretch{map.a * quad.place.size.x / quad.region.size.x,
                       map.d * quad.place.size.y / quad.region.size.y};
    const Vec2 origin = map(quad.place.topLeft) - quad.region.topLeft;
    const auto whole = [](float at) { return std::abs(at - std::round(at)) < within; };
    return std::abs(stretch.x - 1) * quad.region.size.x < within &&
           std::abs(stretch.y - 1) * quad.region.size.y < within && whole(origin.x) && whole(origin.y);
}

SDL_Vertex vertexAt(Vec2 at, Color color, Vec2 texel = {}) {
    return {{at.x, at.y}, {color.red, color.green, color.blue, color.alpha}, {texel.x, texel.y}};
}

}  // namespace

// Only OpenGL's, and only where it knows fences; elsewhere a picture is shown as soon as it is presented.
struct Fences {
    void (*flush)();
    PFNGLFENCESYNCPROC make;
    PFNGLCLIENTWAITSYNCPROC wait;
    PFNGLDELETESYNCPROC remove;

    static std::unique_ptr<Fences> find(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
            !SDL_GL_ExtensionSupported("GL_ARB_sync")) {
            return nullptr;
        }
        const auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        auto fences = std::make_unique<Fences>(
            Fences{reinterpret_cast<void (*)()>(get("glFlush")),
                   reinterpret_cast<PFNGLFENCESYNCPROC>(get("glFenceSync")),
                   reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(get("glClientWaitSync")),
                   reinterpret_cast<PFNGLDELETESYNCPROC>(get("glDeleteSync"))});
        if (!fences->flush || !fences->make || !fences->wait || !fences->remove) return nullptr;
        return fences;
    }
};

Texture::Texture(std::weak_ptr<Display> display, std::uint64_t serial, SDL_Texture* handle, Vec2 size,
                 bool opaque, ClearTiles clear)
    : display_(std::move(display)),
      serial_(serial),
      handle_(handle),
      size_(size),
      opaque_(opaque),
      clear_(std::move(clear)) {}

Texture::~Texture() {
    const auto display = display_.lock();
    if (!display || !handle_) return;
    SDL_DestroyTexture(handle_);
    display->textureBytes_ -= bytes();
}

std::shared_ptr<Display> Display::open(const WindowOptions& options) {
    setHints(options);
    return std::shared_ptr<Display>(new Display(options));
}

Display::Display(const WindowOptions& options) : layers_(premultipliedMode(Blend::normal)) {
    if (!video_.started()) failToOpen(SDL_GetError());
    if (isBlindUnasked()) failToOpen("no display was found (is DISPLAY or WAYLAND_DISPLAY set?)");
    if (!options.offscreen) endOnHangUp();
    window_.reset(createWindow(options));
    if (!window_) failToOpen(SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) failToOpen(SDL_GetError());
    // Where the driver has no vsync SDL feigns it by sleeping, and shots and input would wait on that.
    if (SDL_GL_GetSwapInterval() == 0) SDL_RenderSetVSync(renderer_.get(), 0);

    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedMode(Blend::normal)) == 0;
    // An offscreen window shows nothing, and is never waited on.
    if (!options.offscreen) fences_ = Fences::find(renderer_.get());
    if (const Surface icon = options.icon.empty() ? Surface() : loadSurface(options.icon)) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
}

Display::~Display() {
    if (drawing_) fences_->remove(static_cast<GLsync>(drawing_));
}

Vec2 Display::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

Vec2 Display::windowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

void Display::fitOnScreen() {
    const int screen = SDL_GetWindowDisplayIndex(window_.get());
    SDL_Rect usable{};
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0 || screen < 0 ||
        SDL_GetDisplayUsableBounds(screen, &usable) != 0)
        return;
    const Vec2 size = windowSize(), fitted = shrunkWindowSize(size, {usable.w, usable.h});
    if (fitted == size) return;
    SDL_SetWindowSize(window_.get(), static_cast<int>(fitted.x), static_cast<int>(fitted.y));
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(screen),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(screen));
    forgetShown();
}

bool Display::minimised() const {
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    return (flags & SDL_WINDOW_MINIMIZED) != 0 || (hasShown_ && (flags & SDL_WINDOW_HIDDEN) != 0);
}

std::shared_ptr<Texture> Display::upload(const Bitmap& bitmap) {
    SDL_Texture* handle = bitmap.empty()
                              ? nullptr
                              : SDL_CreateTexture(renderer_.get(), pixelFormat, SDL_TEXTUREACCESS_STATIC,
                                                  bitmap.width, bitmap.height);
    const bool opaque = bitmap.isOpaque();
    auto texture = std::make_shared<Texture>(weak_from_this(), ++texturesMade_, handle,
                                             Vec2{bitmap.width, bitmap.height}, opaque,
                                             opaque ? ClearTiles{} : ClearTiles(bitmap));
    if (!handle) {
        if (!bitmap.empty()) logLine(fmt::format("cannot make a texture: {}", SDL_GetError()));
        return texture;
    }
    std::vector<Pixel> straight;
    if (!premultiplies_) std::ranges::transform(bitmap.pixels, std::back_inserter(straight), unpremultiplied);
    SDL_UpdateTexture(handle, nullptr, (premultiplies_ ? bitmap.pixels : straight).data(), bitmap.pitch());
    textureBytes_ += texture->bytes();
    return texture;
}

SDL_BlendMode Display::blendMode(Blend blend) const {
    if (premultiplies_) return premultipliedMode(blend);
    return blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void Display::draw(const Texture& texture, const Quad& quad) {
    if (!texture.handle_) return;
    const bool covers = texture.opaque_ && quad.tint.alpha == 255 && quad.blend == Blend::normal;

    const Pixel scaled = premultiplied(quad.tint);
    const Color tint =
        premultiplies_ ? Color{scaled.red, scaled.green, scaled.blue, scaled.alpha} : quad.tint;
    const auto corner = [&](Vec2 which) {
        const Vec2 texel = quad.region.topLeft + quad.region.size * which;
        // SDL refuses coordinates that stray from the texture by even a rounding error.
        return vertexAt(quad.transform(quad.place.topLeft + quad.place.size * which), tint,
                        {std::clamp(texel.x / texture.size_.x, 0.f, 1.f),
                         std::clamp(texel.y / texture.size_.y, 0.f, 1.f)});
    };
    const DrawList::Style style{texture.shared_from_this(), texture.serial_,
                                covers ? SDL_BLENDMODE_NONE : blendMode(quad.blend),
                                texelForPixel(quad) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear};
    // On a small picture more triangles would cost more than the pixels that they spare. So they would on a
    // turned one, where each tile needs triangles of its own.
    const float pixels = std::abs(quad.transform.a * quad.transform.d - quad.transform.b * quad.transform.c) *
                         quad.place.size.x * quad.place.size.y;
    const bool upright = quad.transform.b == 0 && quad.transform.c == 0;
    if (!texture.clear_.any() || pixels < smallestSplit || !upright) {
        const SDL_Vertex first = corner({0, 0}), opposite = corner({1, 1});
        return list_.add(style, std::array{first, corner({1, 0}), opposite, first, opposite, corner({0, 1})});
    }

    // The rasteriser's time goes by the pixels covered, so the clear tiles are left out, and a rectangle
    // covers each stretch of tiles in a row.
    const ClearTiles& tiles = texture.clear_;
    const Rect& region = quad.region;
    const auto share = [](float at, float from, float length) {
        return std::clamp((at - from) / length, 0.f, 1.f);
    };
    // Neighbouring rectangles meet on the very same vertices, so that no pixel is drawn twice or missed.
    const auto across = [&](int column) {
        const float at = static_cast<float>(column * ClearTiles::side);
        return at <= region.left()    ? 0.f
               : at >= region.right() ? 1.f
                                      : share(at, region.left(), region.size.x);
    };
    const auto down = [&](int row) {
        const float at = static_cast<float>(row * ClearTiles::side);
        return at <= region.top()      ? 0.f
               : at >= region.bottom() ? 1.f
                                       : share(at, region.top(), region.size.y);
    };
    const auto tileAt = [](float at) { return static_cast<int>(std::floor(at / ClearTiles::side)); };
    const int firstColumn = std::max(tileAt(region.left()), 0);
    const int lastColumn =
        std::min(tileAt(std::nextafter(region.right(), region.left())), tiles.columns() - 1);
    const int firstRow = std::max(tileAt(region.top()), 0);
    const int lastRow = std::min(tileAt(std::nextafter(region.bottom(), region.top())), tiles.rows() - 1);
    std::vector<SDL_Vertex>& spans = vertices_;
    spans.clear();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn;) {
            if (tiles.clear(column, row)) {
                ++column;
                continue;
            }
            const int from = column++;
            while (column <= lastColumn && !tiles.clear(column, row)) ++column;
            const float left = from == firstColumn ? 0.f : across(from);
            const float right = column > lastColumn ? 1.f : across(column);
            const float top = row == firstRow ? 0.f : down(row);
            const float bottom = row == lastRow ? 1.f : down(row + 1);
            const SDL_Vertex first = corner({left, top}), opposite = corner({right, bottom});
            spans.insert(spans.end(),
                         {first, corner({right, top}), opposite, first, opposite, corner({left, bottom})});
        }
    }
    list_.add(style, spans);
}

void Display::fill(std::span<const Vertex> triangles, const Transform& transform) {
    vertices_.clear();
    for (const Vertex& vertex : triangles) vertices_.push_back(vertexAt(transform(vertex.at), vertex.color));
    const bool covers =
        std::ranges::all_of(triangles, [](const Vertex& vertex) { return vertex.color.alpha == 255; });
    list_.add({.blend = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND}, vertices_);
}

void Display::clip(const Rect& area) {
    const auto whole = [](float at) { return static_cast<int>(std::lround(at)); };
    list_.clip({whole(area.left()), whole(area.top()), whole(area.right()) - whole(area.left()),
                whole(area.bottom()) - whole(area.top())});
}

bool Display::present(const std::function<void()>& paint) {
    show();
    // A start that fails before its first picture shows no empty window.
    if (!std::exchange(hasShown_, true)) SDL_ShowWindow(window_.get());
    list_.reset(outputSize());
    paint();
    if (list_ == shown_) {
        layers_.idle();
        return false;
    }
    // Without premultiplied blending a layer could not be laid over anything.
    premultiplies_ ? layers_.render(renderer_.get(), list_, true) : list_.render(renderer_.get());
    pixelsDrawn_ = premultiplies_ ? layers_.pixelsDrawn() : list_.pixels(0, list_.items().size());
    if (readsBack_) {
        readFrame_ = Bitmap(static_cast<int>(list_.size().x), static_cast<int>(list_.size().y));
        if (SDL_RenderReadPixels(renderer_.get(), nullptr, pixelFormat, readFrame_.pixels.data(),
                                 readFrame_.pitch()) != 0)
            readFrame_ = {};
    }
    if (fences_) {
        // The driver's threads start on it now, and the fence tells when they are done.
        SDL_RenderFlush(renderer_.get());
        fences_->flush();
        drawing_ = fences_->make(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    if (!drawing_) SDL_RenderPresent(renderer_.get());
    // Swapped rather than copied, both lists keep their memory for the frames to come.
    if (!shown_) shown_.emplace();
    std::swap(list_, *shown_);
    return true;
}

bool Display::pictureReady() {
    return !drawing_ || fences_->wait(static_cast<GLsync>(drawing_), 0, 0) != GL_TIMEOUT_EXPIRED;
}

bool Display::show() {
    if (!drawing_) return false;
    fences_->remove(static_cast<GLsync>(std::exchange(drawing_, nullptr)));
    SDL_RenderPresent(renderer_.get());
    return true;
}

Bitmap Display::capture(int width, int height, const std::function<void()>& paint, bool drawnAnew) {
    // Destroying the target, in whatever way this function is left, turns drawing back to the window.
    const Target target = makeTarget(renderer_.get(), width, height);
    if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) return {};
    list_.reset({width, height});
    paint();
    // Drawn upside down and turned back when read, it comes out as the window would show it, pixel for
    // pixel, and the layers are laid on it as on the window.
    premultiplies_ && !drawnAnew ? layers_.render(renderer_.get(), list_, false, height)
                                 : list_.render(renderer_.get(), height);
    Bitmap bitmap(width, height);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, pixelFormat, bitmap.pixels.data(), bitmap.pitch()) !=
        0)
        return {};
    const auto row = [&](int y) { return bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y) + width, row(height - 1 - y));
    return bitmap;
}

}  // namespace kestan2::platform
