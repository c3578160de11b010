#include "platform/draw_list.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/display.h"

namespace kestan2::platform {
namespace {

using Corners = std::array<SDL_FPoint, 4>;

Corners cornersOf(const SDL_Rect& box) {
    const auto left = static_cast<float>(box.x), top = static_cast<float>(box.y);
    const auto right = static_cast<float>(box.x + box.w), bottom = static_cast<float>(box.y + box.h);
    return {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
}

// Half a pixel's slack, since a shape that covers a pixel's middle colours the pixel.
constexpr float slack = 0.5f;

bool contains(const SDL_Vertex* triangle, SDL_FPoint point) {
    const auto side = [&](const SDL_FPoint& a, const SDL_FPoint& b) {
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    };
    const float ab = side(triangle[0].position, triangle[1].position);
    const float bc = side(triangle[1].position, triangle[2].position);
    const float ca = side(triangle[2].position, triangle[0].position);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// One triangle over the whole box, or two that make a rectangle around it.
bool covers(std::span<const SDL_Vertex> triangles, const SDL_Rect& box) {
    const Corners corners = cornersOf(box);
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        if (std::ranges::all_of(corners, [&](SDL_FPoint at) { return contains(&triangles[first], at); })) {
            return true;
        }
    }
    if (triangles.size() != 6) return false;
    const auto [least, most] =
        std::ranges::minmax(triangles, {}, [](const SDL_Vertex& v) { return v.position.x; });
    const auto [lowest, highest] =
        std::ranges::minmax(triangles, {}, [](const SDL_Vertex& v) { return v.position.y; });
    const float left = least.position.x, right = most.position.x, top = lowest.position.y,
                bottom = highest.position.y;
    const auto onCorner = [&](const SDL_Vertex& v) {
        return (v.position.x == left || v.position.x == right) &&
               (v.position.y == top || v.position.y == bottom);
    };
    // Two triangles on the four corners make the whole rectangle unless both lie on one half of it.
    const auto differs = [](const SDL_Vertex* a, const SDL_Vertex* b) {
        return std::ranges::any_of(std::span(a, 3), [&](const SDL_Vertex& v) {
            return std::ranges::none_of(std::span(b, 3), [&](const SDL_Vertex& w) {
                return v.position.x == w.position.x && v.position.y == w.position.y;
            });
        });
    };
    return std::ranges::all_of(triangles, onCorner) && differs(&triangles[0], &triangles[3]) &&
           left <= corners[0].x + slack && top <= corners[0].y + slack && right >= corners[3].x - slack &&
           bottom >= corners[3].y - slack;
}

}  // namespace

bool DrawList::Batch::takes(const Style& other, const SDL_Rect& otherClip) const {
    return style.texture == other.texture && style.blend == other.blend && SDL_RectEquals(&clip, &otherClip);
}

bool DrawList::Batch::operator==(const Batch& other) const {
    return takes(other.style, other.clip) && vertexCount == other.vertexCount;
}

void DrawList::reset(Vec2 size) {
    size_ = size;
    clip_ = {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    reach_ = {};
    batches_.clear();
    vertices_.clear();
}

bool DrawList::hidesAll(const Style& style, std::span<const SDL_Vertex> triangles) const {
    if (batches_.empty() || style.blend != SDL_BLENDMODE_NONE) return false;
    SDL_Rect hidden{};
    // The shape shows only within the clip, so it hides only what was drawn within it.
    SDL_UnionRect(&reach_, &clip_, &hidden);
    return SDL_RectEquals(&hidden, &clip_) && covers(triangles, clip_);
}

void DrawList::add(const Style& style, std::span<const SDL_Vertex> triangles) {
    // To SDL an empty rectangle would mean no clipping at all.
    if (triangles.empty() || SDL_RectEmpty(&clip_)) return;
    if (hidesAll(style, triangles)) {
        batches_.clear();
        vertices_.clear();
        reach_ = {};
    }
    SDL_UnionRect(&reach_, &clip_, &reach_);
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
