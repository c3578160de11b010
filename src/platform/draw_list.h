#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/sdl.h"

namespace kestan2::platform {

class Texture;

// The triangles of one frame, on their way to the renderer. Equal lists give equal pictures, which is how a
// frame in which nothing has changed is recognised.
class DrawList {
public:
    struct Style {
        // Null for plain colours.
        std::shared_ptr<const Texture> texture;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    };

    // Starts anew, for an output of this size.
    void reset(Vec2 size);
    // Confines the triangles that follow.
    void clip(const SDL_Rect& box) { clip_ = box; }
    // What an opaque shape hides entirely is dropped, so that it neither costs time nor makes a frame differ
    // from the last.
    void add(const Style& style, std::span<const SDL_Vertex> triangles);

    // Draws them over black.
    void render(SDL_Renderer* renderer) const;

    bool operator==(const DrawList& other) const;

private:
    struct Batch {
        Style style;
        SDL_Rect clip;
        std::size_t vertexCount = 0;

        bool takes(const Style& other, const SDL_Rect& otherClip) const;
        bool operator==(const Batch& other) const;
    };

    // Whether the triangles, drawn without blending, hide everything drawn so far.
    bool hidesAll(const Style& style, std::span<const SDL_Vertex> triangles) const;

    Vec2 size_;
    SDL_Rect clip_{};
    // What the batches may have drawn on.
    SDL_Rect reach_{};
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace kestan2::platform
