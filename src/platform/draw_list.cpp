#include "platform/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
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
constexpr float halfPixel = 0.5f;

bool contains(const SDL_Vertex* triangle, SDL_FPoint point) {
    const auto side = [&](const SDL_FPoint& a, const SDL_FPoint& b) {
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    };
    const float ab = side(triangle[0].position, triangle[1].position);
    const float bc = side(triangle[1].position, triangle[2].position);
    const float ca = side(triangle[2].position, triangle[0].position);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// One triangle over the whole box, or two that make a rectangle around it, to within `slack`.
bool covers(std::span<const SDL_Vertex> triangles, const SDL_Rect& box, float slack) {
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

// FNV-1a, over everything that decides what the item draws.
std::uint64_t keyOf(const DrawList::Style& style, const SDL_Rect& clip,
                    std::span<const SDL_Vertex> triangles) {
    std::uint64_t key = 14695981039346656037ull;
    const auto mix = [&key](const void* data, std::size_t size) {
        for (const auto* byte = static_cast<const unsigned char*>(data); size > 0; --size, ++byte) {
            key = (key ^ *byte) * 1099511628211ull;
        }
    };
    mix(&style.textureSerial, sizeof style.textureSerial);
    mix(&style.blend, sizeof style.blend);
    mix(&style.filter, sizeof style.filter);
    mix(&clip, sizeof clip);
    mix(triangles.data(), triangles.size_bytes());
    return key;
}

// The pixels that the triangles may touch.
SDL_Rect boundsOf(std::span<const SDL_Vertex> triangles) {
    const auto [left, right] =
        std::ranges::minmax(triangles, {}, [](const SDL_Vertex& v) { return v.position.x; });
    const auto [top, bottom] =
        std::ranges::minmax(triangles, {}, [](const SDL_Vertex& v) { return v.position.y; });
    const auto low = [](float at) { return static_cast<int>(std::floor(std::max(at, -1e6f))); };
    const auto high = [](float at) { return static_cast<int>(std::ceil(std::min(at, 1e6f))); };
    const int x = low(left.position.x), y = low(top.position.y);
    return {x, y, high(right.position.x) - x, high(bottom.position.y) - y};
}

// SDL sets a texture's filter at once, while the draws that it has queued wait: those have to go first.
void useFilter(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode filter) {
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == filter) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, filter);
}

}  // namespace

bool DrawList::Item::operator==(const Item& other) const {
    return key == other.key && style == other.style && SDL_RectEquals(&clip, &other.clip) &&
           vertexCount == other.vertexCount;
}

void DrawList::reset(Vec2 size) {
    size_ = size;
    clip_ = {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    reach_ = {};
    items_.clear();
    vertices_.clear();
}

bool DrawList::hidesAll(const Style& style, std::span<const SDL_Vertex> triangles) const {
    if (items_.empty() || style.blend != SDL_BLENDMODE_NONE) return false;
    SDL_Rect hidden{};
    // The shape shows only within the clip, so it hides only what was drawn within it.
    SDL_UnionRect(&reach_, &clip_, &hidden);
    return SDL_RectEquals(&hidden, &clip_) && covers(triangles, clip_, halfPixel);
}

bool DrawList::coveredFirst() const {
    if (items_.empty()) return false;
    const Item& first = items_.front();
    const SDL_Rect whole{0, 0, static_cast<int>(size_.x), static_cast<int>(size_.y)};
    return first.style.blend == SDL_BLENDMODE_NONE && SDL_RectEquals(&first.clip, &whole) &&
           covers(std::span(vertices_).subspan(first.firstVertex, first.vertexCount), whole, 0);
}

void DrawList::add(const Style& style, std::span<const SDL_Vertex> triangles) {
    // To SDL an empty rectangle would mean no clipping at all.
    if (triangles.empty() || SDL_RectEmpty(&clip_)) return;
    if (hidesAll(style, triangles)) {
        items_.clear();
        vertices_.clear();
        reach_ = {};
    }
    SDL_UnionRect(&reach_, &clip_, &reach_);
    Item item{style, clip_, vertices_.size(), triangles.size(), keyOf(style, clip_, triangles)};
    const SDL_Rect bounds = boundsOf(triangles);
    // Where they do not meet, SDL may leave a rectangle of negative size.
    if (!SDL_IntersectRect(&clip_, &bounds, &item.reach)) item.reach = {};
    items_.push_back(std::move(item));
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void DrawList::render(SDL_Renderer* renderer, int upsideDown) const {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    if (!coveredFirst()) SDL_RenderClear(renderer);
    render(renderer, 0, items_.size(), {}, nullptr, upsideDown);
}

void DrawList::render(SDL_Renderer* renderer, std::size_t first, std::size_t last, SDL_Point shift,
                      const SDL_Rect* within, int upsideDown) const {
    const bool moved = shift.x != 0 || shift.y != 0 || upsideDown != 0;
    const auto place = [&](const SDL_Rect& box) {
        const int top = box.y + shift.y;
        return SDL_Rect{box.x + shift.x, upsideDown ? upsideDown - top - box.h : top, box.w, box.h};
    };
    std::vector<SDL_Vertex> shifted;
    // Neighbours in one style and clip go to the renderer together.
    // What lies wholly outside `within` is left out.
    const auto shows = [&](const Item& item) {
        const SDL_Rect reach = place(item.reach);
        return !within || SDL_HasIntersection(&reach, within);
    };
    for (std::size_t begin = first; begin < last;) {
        const Item& item = items_[begin];
        if (!shows(item)) {
            ++begin;
            continue;
        }
        std::size_t end = begin + 1, count = item.vertexCount;
        for (; end < last && items_[end].style == item.style &&
               SDL_RectEquals(&items_[end].clip, &item.clip) && shows(items_[end]);
             ++end) {
            count += items_[end].vertexCount;
        }
        SDL_Texture* texture = item.style.texture ? item.style.texture->handle() : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, item.style.blend);
            useFilter(renderer, texture, item.style.filter);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, item.style.blend);
        }
        SDL_Rect clip = place(item.clip);
        // To SDL an empty rectangle would mean no clipping at all.
        if (within && !SDL_IntersectRect(&clip, within, &clip)) {
            begin = end;
            continue;
        }
        SDL_RenderSetClipRect(renderer, &clip);
        const SDL_Vertex* vertices = vertices_.data() + item.firstVertex;
        if (moved) {
            shifted.assign(vertices, vertices + count);
            for (SDL_Vertex& vertex : shifted) {
                vertex.position.x += static_cast<float>(shift.x);
                vertex.position.y += static_cast<float>(shift.y);
                if (upsideDown) vertex.position.y = static_cast<float>(upsideDown) - vertex.position.y;
            }
            vertices = shifted.data();
        }
        SDL_RenderGeometry(renderer, texture, vertices, static_cast<int>(count), nullptr, 0);
        begin = end;
    }
}

double DrawList::pixels(std::size_t first, std::size_t last, const SDL_Rect* within) const {
    double covered = 0;
    for (std::size_t index = first; index < last; ++index) {
        const Item& item = items_[index];
        SDL_Rect reach = item.reach;
        if (within && !SDL_IntersectRect(&reach, within, &reach)) continue;
        double area = 0;
        for (std::size_t corner = item.firstVertex; corner + 3 <= item.firstVertex + item.vertexCount;
             corner += 3) {
            const SDL_FPoint a = vertices_[corner].position, b = vertices_[corner + 1].position,
                             c = vertices_[corner + 2].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        covered += std::min(area, static_cast<double>(reach.w) * reach.h);
    }
    return covered;
}

bool DrawList::sameAt(std::size_t index, const DrawList& other, std::size_t theirs) const {
    if (index >= items_.size() || theirs >= other.items_.size()) return false;
    const Item& mine = items_[index];
    const Item& its = other.items_[theirs];
    return mine == its && std::memcmp(&vertices_[mine.firstVertex], &other.vertices_[its.firstVertex],
                                      mine.vertexCount * sizeof(SDL_Vertex)) == 0;
}

bool DrawList::holds(std::size_t first, const DrawList& part) const {
    if (first + part.items_.size() > items_.size()) return false;
    for (std::size_t index = 0; index < part.items_.size(); ++index) {
        if (!sameAt(first + index, part, index)) return false;
    }
    return true;
}

DrawList DrawList::slice(std::size_t first, std::size_t last) const {
    DrawList part;
    part.size_ = size_;
    for (std::size_t index = first; index < last; ++index) {
        Item item = items_[index];
        item.firstVertex = part.vertices_.size();
        part.vertices_.insert(
            part.vertices_.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(items_[index].firstVertex),
            vertices_.begin() + static_cast<std::ptrdiff_t>(items_[index].firstVertex + item.vertexCount));
        SDL_UnionRect(&part.reach_, &item.reach, &part.reach_);
        part.items_.push_back(std::move(item));
    }
    return part;
}

void DrawList::forgetTextures() {
    for (Item& item : items_) item.style.texture.reset();
}

bool DrawList::operator==(const DrawList& other) const {
    return size_ == other.size_ && items_.size() == other.items_.size() && holds(0, other);
}

}  // namespace kestan2::platform
