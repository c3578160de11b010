#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace kestan2 {

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const Vec2 from{std::min(left(), other.left()), std::min(top(), other.top())};
    const Vec2 to{std::max(right(), other.right()), std::max(bottom(), other.bottom())};
    return {from, to - from};
}

Rect Rect::intersected(const Rect& other) const {
    const Vec2 from{std::max(left(), other.left()), std::max(top(), other.top())};
    const Vec2 to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
    return {from, {std::max(0.f, to.x - from.x), std::max(0.f, to.y - from.y)}};
}

Transform Transform::placing(Vec2 position, Vec2 pivot, float degrees, Vec2 scale) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = degrees == 0 ? 1 : std::cos(radians);
    const float sin = degrees == 0 ? 0 : std::sin(radians);
    Transform map{cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, {}};
    map.shift = position - map(pivot);
    return map;
}

Rect Transform::operator()(const Rect& rect) const {
    const Vec2 extent{std::abs(a * rect.size.x) + std::abs(c * rect.size.y),
                      std::abs(b * rect.size.x) + std::abs(d * rect.size.y)};
    return Rect::around((*this)(rect.centre()), extent);
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, (*this)(inner.shift)};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    Transform map{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    map.shift = map(shift) * -1;
    return map;
}

}  // namespace kestan2
