#include <algorithm>
#include <array>
#include <cmath>

#include "engine/node.h"
#include "engine/node_data.h"

namespace kestan2 {
namespace {

struct Property {
    std::optional<float> Tween::*target;
    float (*get)(const Node&);
    // Where a running tween writes, once a frame or more for each tween: straight into the node.
    float& (*field)(NodeData&);
    bool isAlpha = false;
};

constexpr std::array<Property, 8> properties{{
    {&Tween::x, [](const Node& n) { return n.x(); }, [](NodeData& n) -> float& { return n.position.x; }},
    {&Tween::y, [](const Node& n) { return n.y(); }, [](NodeData& n) -> float& { return n.position.y; }},
    {&Tween::width, [](const Node& n) { return n.size().x; }, [](NodeData& n) -> float& { return n.size.x; }},
    {&Tween::height, [](const Node& n) { return n.size().y; },
     [](NodeData& n) -> float& { return n.size.y; }},
    {&Tween::xScale, [](const Node& n) { return n.scale().x; },
     [](NodeData& n) -> float& { return n.scale.x; }},
    {&Tween::yScale, [](const Node& n) { return n.scale().y; },
     [](NodeData& n) -> float& { return n.scale.y; }},
    {&Tween::alpha, [](const Node& n) { return n.alpha(); }, [](NodeData& n) -> float& { return n.alpha; },
     true},
    {&Tween::rotation, [](const Node& n) { return n.rotation(); },
     [](NodeData& n) -> float& { return n.rotation; }},
}};

void set(const Property& property, NodeData& node, float value) {
    property.field(node) = property.isAlpha ? std::clamp(value, 0.f, 1.f) : value;
}

// Spells the tween out as one absolute target for each property.
void makeAbsolute(Tween& tween, const Node& node) {
    if (tween.scale) tween.xScale = tween.yScale = std::exchange(tween.scale, std::nullopt);
    if (!std::exchange(tween.delta, false)) return;
    for (const Property& property : properties) {
        if (auto& target = tween.*property.target) *target += property.get(node);
    }
}

}  // namespace

Step Node::to(Tween tween) const {
    struct Track {
        const Property* property;
        float from, to;
    };

    makeAbsolute(tween, *this);
    std::vector<Track> tracks;
    for (const Property& property : properties) {
        if (const auto& target = tween.*property.target) {
            tracks.push_back({&property, property.get(*this), *target});
        }
    }
    const auto apply = [node = *this, tracks = std::move(tracks)](float progress) {
        NodeData* data = node.data();
        if (!data) return;
        for (const Track& track : tracks)
            set(*track.property, *data, std::lerp(track.from, track.to, progress));
    };
    const Step step =
        scope().animate(apply, {tween.time, tween.easing, std::move(tween.onComplete), tween.delay});

    if (tween.onStart) step.attach(scope().after(0ms, std::move(tween.onStart)));
    if (tween.onFrac.listener && tween.onFrac.fraction <= 1) {
        const auto share = std::chrono::round<Millis>(tween.time * tween.onFrac.fraction);
        step.attach(scope().after(tween.delay + share, std::move(tween.onFrac.listener)));
    }
    return step;
}

Step Node::from(Tween tween) const {
    makeAbsolute(tween, *this);
    for (const Property& property : properties) {
        if (auto& target = tween.*property.target) {
            const float start = std::exchange(*target, property.get(*this));
            if (NodeData* node = data()) set(property, *node, start);
        }
    }
    return to(std::move(tween));
}

Step Node::play(Sequence sequence) const {
    const Millis period = std::max(sequence.period, 1ms);
    const auto show = [node = *this, start = scope().now(), period, frames = sequence.frames,
                       first = sequence.startFrame](auto) {
        node.setFrame(static_cast<int>((first + (node.scope().now() - start) * frames / period) % frames));
    };
    setFrame(sequence.startFrame);
    if (sequence.runs == Scope::forever) return scope().eachFrame(show);

    const auto showUntilEnd = [node = *this, show, last = sequence.frames - 1](float progress) {
        progress < 1 ? show(progress) : void(node.setFrame(last));
    };
    return scope().animate(showUntilEnd,
                           {.time = period * sequence.runs, .onComplete = std::move(sequence.onComplete)});
}

}  // namespace kestan2
