#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/owned.h"
#include "platform/sdl.h"

namespace kestan2::platform {

// Keeps the runs of a frame's draw list that are the same as in the frame before as textures of their own, so
// that each is drawn once and, for as long as it stays the same, every frame draws only the texture and what
// has moved. A run is kept only where that spares the rasteriser pixels.
class StillLayers {
public:
    // `over` blends a premultiplied texture over what lies below.
    explicit StillLayers(SDL_BlendMode over) : over_(over) {}

    // Draws the list over black, as `DrawList::render` does, into whatever the renderer draws on; the
    // layers are made and kept only when `learns`. With `upsideDown` it draws upside down on an output of
    // that height, as `DrawList::render` does.
    void render(SDL_Renderer* renderer, const DrawList& list, bool learns, int upsideDown = 0);
    // A frame went by that was the same as the last.
    void idle();
    // What the textures of the layers take.
    std::size_t bytes() const;
    // About how many pixels the last `render` drew, into the layers that it made and onto the output.
    double pixelsDrawn() const { return pixelsDrawn_; }

private:
    struct Layer {
        // What it shows, without the textures: the layer holds their pixels, and a texture that no picture
        // needs any longer goes.
        DrawList items;
        // Where it lies on the output.
        SDL_Rect box{};
        // Upside down, so that it is drawn as the window would draw it where it is laid: the window's rows
        // run the other way from a texture's, and the rasteriser gives a pixel whose centre lies on a
        // level edge to the shape on one side of it only, in each one's own order of rows.
        Target texture;
        bool overBlack = false;
        int unusedFor = 0;
        // For how many frames in a row it has been shown.
        int shownFor = 0;
    };

    struct Run {
        std::size_t first = 0;
        std::size_t last = 0;
        // The same for the same items over black or over anything.
        std::uint64_t key = 0;
        Layer* layer = nullptr;
    };

    std::vector<Run> findRuns(const DrawList& list) const;
    // Adds the runs that the items from `first` up to `last`, which all stand still, fall into.
    void addRuns(const DrawList& list, std::size_t first, std::size_t last, std::vector<Run>& runs) const;
    // What still stands of the layers that the last frame showed and this one cannot.
    std::vector<Run> findRemnants(const DrawList& list, const std::vector<Run>& kept) const;
    // Whether an item can be drawn into a layer that is later laid over something else.
    bool blendsInLayer(const DrawList::Item& item) const;
    // Where the list draws what a layer holds.
    std::vector<Run> findKept(const DrawList& list) const;
    Layer* make(SDL_Renderer* renderer, const DrawList& list, const Run& run);
    // Where a few of the items of a layer that the last frame showed have changed in place, such as the
    // figures of a clock, draws the layer anew there, so that it is kept as it is.
    void mend(SDL_Renderer* renderer, const DrawList& list);
    void forgetUnused(int frames);
    Target target(SDL_Renderer* renderer, const SDL_Rect& box);

    SDL_BlendMode over_;
    std::vector<std::unique_ptr<Layer>> layers_;
    // The keys of the items of the last frame drawn.
    std::vector<std::uint64_t> lastKeys_;
    // For how many frames in a row each run of the last frame had been found.
    std::unordered_map<std::uint64_t, int> runAges_;
    // Where the last frame drawn showed its layers.
    std::vector<Run> lastShown_;
    // The textures of layers let go, for the next layers of their size.
    std::vector<Target> spare_;
    int idleFrames_ = 0;
    double pixelsDrawn_ = 0;
};

}  // namespace kestan2::platform
