#include <cmath>
#include <numbers>

#include "engine/node_data.h"

namespace kestan2 {
namespace {

// The corner points of a rounded rectangle, clockwise. Outlines with equal `steps` correspond point by point.
std::vector<Vec2> outline(const Rect& area, float radius, int steps) {
    radius = std::max(0.f, std::min({radius, area.size.x / 2, area.size.y / 2}));
    const float left = area.left() + radius, right = area.right() - radius;
    const float top = area.top() + radius, bottom = area.bottom() - radius;
    const Vec2 centres[] = {{right, bottom}, {left, bottom}, {left, top}, {right, top}};

    std::vector<Vec2> points;
    points.reserve(4 * (static_cast<std::size_t>(steps) + 1));
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = (corner + 1.0 * step / std::max(steps, 1)) * std::numbers::pi / 2;
            points.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return points;
}

Color mix(Color from, Color to, float share) {
    const auto channel = [share](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * share); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue),
            channel(from.alpha, to.alpha)};
}

// Draws the content of one node.
struct ContentPainter {
    Graphics& graphics;
    const NodeData& node;
    const Transform& transform;
    float alpha;

    void operator()(std::monostate) const {}
    void operator()(const Painter& painter) const { painter(graphics, transform, alpha); }

    void operator()(const ImageContent& image) const {
        if (image.picture) draw(*image.picture, image.region());
    }

    void operator()(const TextContent& text) const {
        if (text.picture) draw(*text.picture, {{}, text.picture->size()});
    }

    void operator()(const ShapeContent& shape) const {
        const int steps =
            shape.cornerRadius > 0 ? std::clamp(static_cast<int>(shape.cornerRadius / 2), 4, 24) : 0;
        std::vector<Vertex> triangles;
        if (node.color.alpha > 0 || shape.gradientTo) addFill(triangles, shape, steps);
        if (shape.strokeWidth > 0) addStroke(triangles, shape, steps);
        if (!triangles.empty()) graphics.fill(triangles);
    }

    void draw(const Picture& picture, const Rect& region) const {
        const Rect place = node.contentArea();
        if (transform(place).intersected(screenArea).empty()) return;
        graphics.draw(picture, {region, place, transform, node.color.faded(alpha), node.blend});
    }

    void addFill(std::vector<Vertex>& triangles, const ShapeContent& shape, int steps) const {
        const Rect area = node.contentArea();
        if (area.empty()) return;
        const auto vertex = [&](Vec2 point) {
            const Vec2 inside = point - area.topLeft;
            const float share = shape.gradientDownwards ? inside.y / area.size.y : inside.x / area.size.x;
            const Color color =
                mix(node.color, shape.gradientTo.value_or(node.color), std::clamp(share, 0.f, 1.f));
            return Vertex{transform(point), color.faded(alpha)};
        };
        const auto points = outline(area, shape.cornerRadius, steps);
        for (std::size_t index = 2; index < points.size(); ++index) {
            triangles.insert(triangles.end(),
                             {vertex(points[0]), vertex(points[index - 1]), vertex(points[index])});
        }
    }

    void addStroke(std::vector<Vertex>& triangles, const ShapeContent& shape, int steps) const {
        const auto edge = [&](float grown) {
            const Rect area = Rect::around(node.contentArea().centre(), node.size + Vec2{grown, grown});
            return outline(area, shape.cornerRadius > 0 ? shape.cornerRadius + grown / 2 : 0, steps);
        };
        const auto outer = edge(shape.strokeWidth);
        const auto inner = edge(-shape.strokeWidth);
        for (std::size_t from = 0; from < outer.size(); ++from) {
            const std::size_t to = (from + 1) % outer.size();
            for (const Vec2 point :
                 {outer[from], outer[to], inner[from], inner[from], outer[to], inner[to]}) {
                triangles.push_back({transform(point), shape.stroke.faded(alpha)});
            }
        }
    }
};

void draw(Graphics& graphics, const NodeData& node, const Transform& outer, float outerAlpha,
          std::optional<Rect> outerClip) {
    if (!node.shown()) return;
    const Transform transform = outer * node.transform();
    const float alpha = outerAlpha * node.alpha;

    std::optional<Rect> clip = outerClip;
    if (node.clip) {
        clip = transform(*node.clip).intersected(outerClip.value_or(screenArea));
        if (clip->empty()) return;
        graphics.clip(clip);
    }
    std::visit(ContentPainter{graphics, node, transform, alpha}, node.content);
    for (const auto& child : node.children) draw(graphics, *child, transform, alpha, clip);
    if (node.clip) graphics.clip(outerClip);
}

}  // namespace

void drawTree(Graphics& graphics, const NodeData& node, const Transform& outer) {
    draw(graphics, node, outer, 1, std::nullopt);
}

}  // namespace kestan2
