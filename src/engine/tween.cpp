#include <array>
#include <cmath>

#include "engine/node.h"

namespace kestan2 {
namespace {

struct Property {
    std::optional<float> Tween::*target;
    float (*get)(const Node&);
    void (*set)(const Node&, float);
};

constexpr std::array<Property, 8> properties{{
    {&Tween::x, [](const Node& n) { return n.x(); }, [](const Node& n, float v) { n.setX(v); }},
    {&Tween::y, [](const Node& n) { return n.y(); }, [](const Node& n, float v) { n.setY(v); }},
    {&Tween::width, [](const Node& n) { return n.size().x; },
     [](const Node& n, float v) {
         n.setSize({v, n.size().y});
     }},
    {&Tween::height, [](const Node& n) { return n.size().y; },
     [](const Node& n, float v) {
         n.setSize({n.size().x, v});
     }},
    {&Tween::xScale, [](const Node& n) { return n.scale().x; },
     [](const Node& n, float v) {
         n.setScale({v, n.scale().y});
     }},
    {&Tween::yScale, [](const Node& n) { return n.scale().y; },
     [](const Node& n, float v) {
         n.setScale({n.scale().x, v});
     }},
    {&Tween::alpha, [](const Node& n) { return n.alpha(); }, [](const Node& n, float v) { n.setAlpha(v); }},
    {&Tween::rotation, [](const Node& n) { return n.rotation(); },
     [](const Node& n, float v) { n.setRotation(v); }},
}};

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
        void (*set)(const Node&, float);
        float from, to;
    };

    makeAbsolute(tween, *this);
    std::vector<Track> tracks;
    for (const Property& property : properties) {
        if (const auto& target = tween.*property.target) {
            tracks.push_back({property.set, property.get(*this), *target});
        }
    }
    const auto apply = [node = *this, tracks = std::move(tracks)](float progress) {
        for (const Track& track : tracks) track.set(node, std::lerp(track.from, track.to, progress));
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
            property.set(*this, std::exchange(*target, property.get(*this)));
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
