#pragma once

#include <cstdint>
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
        // Null for plain colours, and in a list that only tells what was drawn.
        std::shared_ptr<const Texture> texture;
        // The texture's serial, which no other texture of the display has had; 0 for plain colours.
        std::uint64_t textureSerial = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        // Texel for pixel, the nearest texel is the one that filtering would give, and it is cheaper.
        SDL_ScaleMode filter = SDL_ScaleModeLinear;

        bool operator==(const Style& other) const {
            return textureSerial == other.textureSerial && blend == other.blend && filter == other.filter;
        }
    };

    // What one call of `add` drew.
    struct Item {
        Style style;
        SDL_Rect clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        // Equal items have equal keys.
        std::uint64_t key = 0;
        // The pixels that it may touch, within its clip.
        SDL_Rect reach{};

        // Whether the two draw alike, wherever their vertices lie in their lists.
        bool operator==(const Item& other) const;
    };

    // Starts anew, for an output of this size.
    void reset(Vec2 size);
    // Confines the triangles that follow.
    void clip(const SDL_Rect& box) { clip_ = box; }
    // What an opaque shape hides entirely is dropped, so that it neither costs time nor makes a frame differ
    // from the last.
    void add(const Style& style, std::span<const SDL_Vertex> triangles);

    // Draws them over black, upside down on an output of the height `upsideDown` when given.
    void render(SDL_Renderer* renderer, int upsideDown = 0) const;
    // Whether the first item, drawn without blending, covers every pixel, so that the black under it would
    // never show.
    bool coveredFirst() const;
    // Draws the items from `first` up to `last` where they are, but moved by `shift` pixels, and only within
    // `within`, when given, on the output. With `upsideDown` the moved picture is drawn upside down on an
    // output of that height.
    void render(SDL_Renderer* renderer, std::size_t first, std::size_t last, SDL_Point shift = {},
                const SDL_Rect* within = nullptr, int upsideDown = 0) const;

    // About how many pixels the items from `first` up to `last` cover: their triangles' area, within each
    // item's reach, and within `within` when given.
    double pixels(std::size_t first, std::size_t last, const SDL_Rect* within = nullptr) const;

    Vec2 size() const { return size_; }
    const std::vector<Item>& items() const { return items_; }
    // Whether the items from `first` on, as many as there are in `part`, are those of `part`.
    bool holds(std::size_t first, const DrawList& part) const;
    // Whether the item at `index` is the one at `theirs` in `other`.
    bool sameAt(std::size_t index, const DrawList& other, std::size_t theirs) const;
    // The items from `first` up to `last`, as a list of their own.
    DrawList slice(std::size_t first, std::size_t last) const;
    // Lets go of the textures, so that the list still tells what it drew but can no longer draw it.
    void forgetTextures();

    bool operator==(const DrawList& other) const;

private:
    // Whether the triangles, drawn without blending, hide everything drawn so far.
    bool hidesAll(const Style& style, std::span<const SDL_Vertex> triangles) const;

    Vec2 size_;
    SDL_Rect clip_{};
    // What the items may have drawn on.
    SDL_Rect reach_{};
    std::vector<Item> items_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace kestan2::platform
