#pragma once

#include <SDL.h>

#include "platform/bitmap.h"
#include "platform/owned.h"

namespace kestan2::platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The layout of `Pixel`.
inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_BGRA32;

// Lends the pixels to SDL.
inline Surface surfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.pitch(), pixelFormat));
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
