#include "platform/draw_list.h"

#include <cstring>

#include "platform/display.h"

namespace kestan2::platform {

bool DrawList::Batch::takes(const Style& other, const SDL_Rect& otherClip) const {
    return style.texture == other.texture && style.blend == other.blend && SDL_RectEquals(&clip, &otherClip);
}

bool DrawList::Batch::operator==(const Batch& other) const {
    return takes(other.style, other.clip) && vertexCount == other.vertexCount;
}

void DrawList::reset(Vec2 size) {
    size_ = size;
    clip_ = {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    batches_.clear();
    vertices_.clear();
}

void DrawList::add(const Style& style, std::span<const SDL_Vertex> triangles) {
    // To SDL an empty rectangle would mean no clipping at all.
    if (triangles.empty() || SDL_RectEmpty(&clip_)) return;
    if (batches_.empty() || !batches_.back().takes(style, clip_)) batches_.push_back({style, clip_});
    batches_.back().vertexCount += triangles.size();
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void DrawList::render(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Vertex* next = vertices_.data();
    for (const auto& [style, clip, vertexCount] : batches_) {
        SDL_Texture* texture = style.texture ? style.texture->handle() : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, style.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, style.blend);
        }
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometry(renderer, texture, next, static_cast<int>(vertexCount), nullptr, 0);
        next += vertexCount;
    }
}

bool DrawList::operator==(const DrawList& other) const {
    const auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): a needless mismatch only costs a redraw.
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    return size_ == other.size_ && batches_ == other.batches_ &&
           std::ranges::equal(vertices_, other.vertices_, same);
}

}  // namespace kestan2::platform
