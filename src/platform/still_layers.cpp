#include "platform/still_layers.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace kestan2::platform {
namespace {

// A layer that nothing has drawn for so many frames is let go.
constexpr int framesKeptUnused = 30;
// A run is made a layer only once it has stood still for so many frames, so that what changes every few
// frames, such as a counter in automatic fire, does not cost a layer each time.
constexpr int framesToSettle = 4;
// A layer that has been shown for so many frames in a row has stood long enough for what is left of it, when
// something within it changes, to be kept again at once.
constexpr int framesToStand = 30;
// The textures of layers let go are kept for the next layers, so long as there are no more textures in all
// than there may be layers.
constexpr std::size_t mostLayers = 8;
// New textures for layers are made in whole steps of so many pixels each way.
constexpr int sizeStep = 32;
// After so many frames that were the same as the last, the layers that the picture on show does not use are
// let go.
constexpr int idleFramesToTidy = 60;
// A layer in which something changes is drawn anew where it changed, so long as that is no more than such a
// share of it.
constexpr int mostMended = 4;
// The least share of the output that a layer must spare the rasteriser, so that the few pixels that it saves
// are not outweighed by the frame that makes it.
constexpr int leastSavingShare = 16;

long long area(const SDL_Rect& box) {
    return static_cast<long long>(box.w) * box.h;
}

SDL_Rect sizeOf(SDL_Texture* texture) {
    SDL_Rect size{};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.w, &size.h);
    return size;
}

// A little larger than the box, for the layers to come.
SDL_Rect roomyFor(const SDL_Rect& box) {
    const auto roomy = [](int side) { return (side + sizeStep - 1) / sizeStep * sizeStep; };
    return {0, 0, roomy(box.w), roomy(box.h)};
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

bool StillLayers::blendsInLayer(const DrawList::Item& item) const {
    // Over a layer's clear pixels, these leave colours premultiplied and the coverage in the alpha, which is
    // what laying the layer over something else needs. Adding light would count as coverage.
    const SDL_BlendMode blend = item.style.blend;
    return blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND || blend == over_;
}

// Runs of items that stood in the same order in the last frame, cut where a layer would cover much more than
// its items do, and kept where the layer spares pixels.
std::vector<StillLayers::Run> StillLayers::findRuns(const DrawList& list) const {
    const auto& items = list.items();
    std::unordered_map<std::uint64_t, std::size_t> lastAt;
    for (std::size_t index = 0; index < lastKeys_.size(); ++index) lastAt.emplace(lastKeys_[index], index);
    const auto placeBefore = [&](std::size_t index) -> std::optional<std::size_t> {
        const auto found = lastAt.find(items[index].key);
        if (found == lastAt.end()) return std::nullopt;
        return found->second;
    };

    std::vector<Run> runs;
    for (std::size_t first = 0; first < items.size();) {
        const std::optional<std::size_t> before = placeBefore(first);
        if (!before) {
            ++first;
            continue;
        }
        std::size_t last = first + 1;
        while (last < items.size() && placeBefore(last) == *before + (last - first)) ++last;
        addRuns(list, first, last, runs);
        first = last;
    }
    return runs;
}

void StillLayers::addRuns(const DrawList& list, std::size_t first, std::size_t last,
                          std::vector<Run>& runs) const {
    const auto& items = list.items();
    const long long worthIt = static_cast<long long>(list.size().x * list.size().y) / leastSavingShare;
    while (first < last) {
        if (first > 0 && !blendsInLayer(items[first])) {
            ++first;
            continue;
        }
        SDL_Rect box = items[first].reach;
        long long drawn = area(box);
        std::size_t end = first + 1;
        for (; end < last; ++end) {
            if (first > 0 && !blendsInLayer(items[end])) break;
            const SDL_Rect grown = unite(box, items[end].reach);
            // Items far apart are better off in layers of their own.
            if (area(grown) > area(box) + area(items[end].reach)) break;
            box = grown;
            drawn += area(items[end].reach);
        }
        if (end - first >= 2 && drawn - area(box) >= worthIt) {
            std::uint64_t key = first == 0 ? 1 : 2;
            for (std::size_t index = first; index < end; ++index)
                key = key * 1099511628211ull ^ items[index].key;
            runs.push_back({first, end, key});
        }
        first = end;
    }
}

// When something within a layer changes, such as a counter in the middle of a screen's controls, what stands
// on either side of it has stood still for as long as the layer has, and it is kept again at once rather than
// drawn piece by piece until it settles anew.
std::vector<StillLayers::Run> StillLayers::findRemnants(const DrawList& list,
                                                        const std::vector<Run>& kept) const {
    std::vector<Run> remnants;
    for (const Run& shown : lastShown_) {
        const DrawList& items = shown.layer->items;
        const bool stillShown =
            std::ranges::any_of(kept, [&](const Run& run) { return run.layer == shown.layer; });
        if (stillShown || shown.layer->shownFor < framesToStand) continue;
        const std::size_t count = items.items().size();
        for (std::size_t first = 0; first < count;) {
            if (!list.sameAt(shown.first + first, items, first)) {
                ++first;
                continue;
            }
            std::size_t last = first + 1;
            while (last < count && list.sameAt(shown.first + last, items, last)) ++last;
            addRuns(list, shown.first + first, shown.first + last, remnants);
            first = last;
        }
    }
    return remnants;
}

std::vector<StillLayers::Run> StillLayers::findKept(const DrawList& list) const {
    std::vector<Run> runs;
    for (std::size_t first = 0; first < list.items().size();) {
        // Where a layer holds what others hold in part, the one that holds the most is shown.
        Layer* kept = nullptr;
        for (const auto& layer : layers_) {
            if (layer->overBlack == (first == 0) &&
                (!kept || layer->items.items().size() > kept->items.items().size()) &&
                list.holds(first, layer->items)) {
                kept = layer.get();
            }
        }
        if (!kept) {
            ++first;
            continue;
        }
        const std::size_t last = first + kept->items.items().size();
        runs.push_back({first, last, 0, kept});
        first = last;
    }
    return runs;
}

StillLayers::Layer* StillLayers::make(SDL_Renderer* renderer, const DrawList& list, const Run& run) {
    if (layers_.size() == mostLayers) {
        // The layers that this frame shows stay.
        const auto oldest =
            std::ranges::max_element(layers_, {}, [](const auto& kept) { return kept->unusedFor; });
        if ((*oldest)->unusedFor == 0) return nullptr;
        spare_.push_back(std::move((*oldest)->texture));
        layers_.erase(oldest);
    }
    auto layer = std::make_unique<Layer>();
    layer->items = list.slice(run.first, run.last);
    for (const auto& item : layer->items.items()) layer->box = unite(layer->box, item.reach);
    layer->overBlack = run.first == 0;
    const SDL_Rect& box = layer->box;
    layer->texture = target(renderer, box);
    SDL_Texture* const drawnOn = SDL_GetRenderTarget(renderer);
    if (!layer->texture || SDL_SetRenderTarget(renderer, layer->texture.get()) != 0) return nullptr;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    layer->items.render(renderer, 0, layer->items.items().size(), {-box.x, -box.y}, nullptr, box.h);
    pixelsDrawn_ += list.pixels(run.first, run.last);
    layer->items.forgetTextures();
    SDL_SetRenderTarget(renderer, drawnOn);
    // It is laid on whole pixels, at its own size.
    SDL_SetTextureScaleMode(layer->texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(layer->texture.get(), layer->overBlack ? SDL_BLENDMODE_NONE : over_);
    layers_.push_back(std::move(layer));
    return layers_.back().get();
}

// Taking a texture anew costs the driver fresh pages, and what moves makes layers of ever other sizes. So a
// layer takes the smallest spare texture that holds it, unless that is over twice as large, and draws on the
// top left of it.
Target StillLayers::target(SDL_Renderer* renderer, const SDL_Rect& box) {
    const auto holds = [&](const auto& texture) {
        const SDL_Rect size = sizeOf(texture.get());
        return size.w >= box.w && size.h >= box.h && area(size) <= 2 * area(roomyFor(box));
    };
    auto best = spare_.end();
    for (auto spare = spare_.begin(); spare != spare_.end(); ++spare) {
        if (holds(*spare) &&
            (best == spare_.end() || area(sizeOf(spare->get())) < area(sizeOf(best->get())))) {
            best = spare;
        }
    }
    if (best == spare_.end()) {
        const SDL_Rect roomy = roomyFor(box);
        return makeTarget(renderer, roomy.w, roomy.h);
    }
    auto texture = std::move(*best);
    spare_.erase(best);
    return texture;
}

void StillLayers::mend(SDL_Renderer* renderer, const DrawList& list) {
    for (const Run& shown : lastShown_) {
        Layer& layer = *shown.layer;
        const auto& kept = layer.items.items();
        if (shown.first + kept.size() > list.items().size()) continue;
        SDL_Rect changed{};
        std::size_t differing = 0;
        bool fits = true;
        for (std::size_t index = 0; index < kept.size() && fits; ++index) {
            const std::size_t at = shown.first + index;
            if (list.sameAt(at, layer.items, index)) continue;
            ++differing;
            changed = unite(changed, unite(kept[index].reach, list.items()[at].reach));
            fits = at == 0 || blendsInLayer(list.items()[at]);
        }
        SDL_Rect within{};
        const bool small = SDL_IntersectRect(&changed, &layer.box, &within) &&
                           SDL_RectEquals(&within, &changed) && area(changed) * mostMended <= area(layer.box);
        if (differing == 0 || !fits || !small) continue;
        const SDL_Rect& box = layer.box;
        const SDL_Rect local{changed.x - box.x, box.y + box.h - changed.y - changed.h, changed.w, changed.h};
        SDL_Texture* const drawnOn = SDL_GetRenderTarget(renderer);
        if (SDL_SetRenderTarget(renderer, layer.texture.get()) != 0) continue;
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &local);
        list.render(renderer, shown.first, shown.first + kept.size(), {-box.x, -box.y}, &local, box.h);
        SDL_SetRenderTarget(renderer, drawnOn);
        pixelsDrawn_ += static_cast<double>(area(changed)) +
                        list.pixels(shown.first, shown.first + kept.size(), &changed);
        layer.items = list.slice(shown.first, shown.first + kept.size());
        layer.items.forgetTextures();
    }
}

void StillLayers::render(SDL_Renderer* renderer, const DrawList& list, bool learns, int upsideDown) {
    pixelsDrawn_ = 0;
    if (learns) mend(renderer, list);
    std::vector<Run> runs = findKept(list);
    const auto overlapsKept = [&runs](const Run& run) {
        return std::ranges::any_of(
            runs, [&](const Run& kept) { return kept.first < run.last && run.first < kept.last; });
    };
    const auto keep = [&runs](const Run& run) {
        runs.insert(std::ranges::upper_bound(runs, run.first, {}, &Run::first), run);
    };
    if (learns) {
        for (const auto& layer : layers_) ++layer->unusedFor;
        for (const Run& run : runs) run.layer->unusedFor = 0;
        // Found before any layer is made, which may let go of the layers that they come from.
        for (Run& remnant : findRemnants(list, runs)) {
            if (overlapsKept(remnant) || !(remnant.layer = make(renderer, list, remnant))) continue;
            keep(remnant);
        }
    }
    std::unordered_map<std::uint64_t, int> ages;
    for (Run& run : learns ? findRuns(list) : std::vector<Run>{}) {
        const auto age = runAges_.find(run.key);
        const int frames = ages[run.key] = age == runAges_.end() ? 1 : age->second + 1;
        // A layer that a longer run holds whole gives way to the longer one.
        const auto within = [&](const Run& kept) { return run.first <= kept.first && kept.last <= run.last; };
        const bool overlaps = std::ranges::any_of(runs, [&](const Run& kept) {
            return kept.first < run.last && run.first < kept.last && !within(kept);
        });
        const bool holdsMore = std::ranges::none_of(
            runs, [&](const Run& kept) { return kept.first == run.first && kept.last == run.last; });
        if (overlaps || !holdsMore || frames < framesToSettle) continue;
        run.layer = make(renderer, list, run);
        if (!run.layer) continue;
        std::erase_if(runs, within);
        keep(run);
    }

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    if (!list.coveredFirst()) SDL_RenderClear(renderer);
    std::size_t next = 0;
    for (const Run& run : runs) {
        if (!run.layer) continue;
        pixelsDrawn_ += list.pixels(next, run.first) + static_cast<double>(area(run.layer->box));
        list.render(renderer, next, run.first, {}, nullptr, upsideDown);
        SDL_RenderSetClipRect(renderer, nullptr);
        const SDL_Rect& box = run.layer->box;
        const SDL_Rect used{0, 0, box.w, box.h};
        if (upsideDown) {
            const SDL_Rect at{box.x, upsideDown - box.y - box.h, box.w, box.h};
            SDL_RenderCopy(renderer, run.layer->texture.get(), &used, &at);
        } else {
            SDL_RenderCopyEx(renderer, run.layer->texture.get(), &used, &box, 0, nullptr, SDL_FLIP_VERTICAL);
        }
        next = run.last;
    }
    pixelsDrawn_ += list.pixels(next, list.items().size());
    list.render(renderer, next, list.items().size(), {}, nullptr, upsideDown);
    if (!learns) return;

    for (const auto& layer : layers_) {
        const bool shown =
            std::ranges::any_of(runs, [&](const Run& run) { return run.layer == layer.get(); });
        layer->shownFor = shown ? layer->shownFor + 1 : 0;
    }
    forgetUnused(framesKeptUnused);
    lastShown_ = std::move(runs);
    runAges_ = std::move(ages);
    lastKeys_.clear();
    std::ranges::transform(list.items(), std::back_inserter(lastKeys_), &DrawList::Item::key);
    idleFrames_ = 0;
}

void StillLayers::idle() {
    if (++idleFrames_ != idleFramesToTidy) return;
    forgetUnused(0);
    spare_.clear();
}

void StillLayers::forgetUnused(int frames) {
    for (auto& layer : layers_) {
        if (layer->unusedFor <= frames) continue;
        spare_.push_back(std::move(layer->texture));
        layer.reset();
    }
    std::erase(layers_, nullptr);
    const std::size_t mostSpare = mostLayers - layers_.size();
    if (spare_.size() > mostSpare)
        spare_.erase(spare_.begin(), spare_.end() - static_cast<std::ptrdiff_t>(mostSpare));
}

std::size_t StillLayers::bytes() const {
    std::size_t bytes = 0;
    const auto add = [&bytes](SDL_Texture* texture) {
        bytes += static_cast<std::size_t>(area(sizeOf(texture))) * 4;
    };
    for (const auto& layer : layers_) add(layer->texture.get());
    for (const auto& texture : spare_) add(texture.get());
    return bytes;
}

}  // namespace kestan2::platform
