#pragma once

#include <SDL.h>

#include "platform/bitmap.h"
#include "platform/owned.h"

namespace kestan2::platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The picture in a plain file, or null when there is none that can be decoded. May be called from any
// thread.
Surface loadSurface(const std::filesystem::path& file);

// The layout of `Pixel`.
inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_BGRA32;

// Lends the pixels to SDL.
inline Surface surfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.pitch(), pixelFormat));
}

// Destroys a texture that was made to be drawn into.
struct TargetReleaser {
    SDL_Renderer* renderer = nullptr;
    void operator()(SDL_Texture* texture) const;
};

// A texture to draw into, from `makeTarget`.
using Target = std::unique_ptr<SDL_Texture, TargetReleaser>;

inline Target makeTarget(SDL_Renderer* renderer, int width, int height) {
    return Target(SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, width, height),
                  {renderer});
}

// One share in a part of SDL, which counts its users.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }

    bool started() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

}  // namespace kestan2::platform
