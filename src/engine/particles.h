#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/node.h"

namespace kestan2 {

class Random;

// One kind of particle. Speeds and rates are per second. A variation is the most that chance adds to the
// start value, unless it says otherwise.
struct ParticleType {
    std::string_view image;
    // The image holds this many looks side by side, of which each particle takes one.
    int looks = 1;
    // At scale 1. The height of an aligned particle is its stretch along its direction.
    Vec2 size{128, 128};
    // The point of the image that it grows and turns about, as a share of its size.
    Vec2 anchor = anchor::centre;
    Color tint;
    Blend blend = Blend::normal;
    // The top of the image points where the particle is sent.
    bool aligned = false;

    float velocity = 0;
    // The share of the velocity that chance may take away.
    float velocityVariation = 0;
    // The rate at which the velocity grows, or decays when negative: -8 halves it in 87 ms.
    float velocityChange = 0;
    // Each unit pulls downwards with 10 px/s²; a negative weight rises.
    float weight = 0;
    // The width of the fan that particles are sent in.
    float directionVariation = 0;
    float emissionRadius = 0;

    float rotation = 0;
    float rotationVariation = 0;
    // The fastest that a particle turns; half of them turn the other way.
    float rotationChange = 0;

    float scale = 1;
    float scaleVariation = 0;
    // The rate at which a particle swells from a speck to its scale; 0 starts it at its scale.
    float scaleInSpeed = 0;
    // Steady growth on top of that.
    float scaleChange = 0;

    float alpha = 1;
    float alphaVariation = 0;
    Millis fadeIn = 0ms;
    // The change of alpha once `fadeOutDelay` has passed.
    float fadeOutSpeed = 0;
    Millis fadeOutDelay = 0ms;
    // What is still seen towards the end of this time fades away.
    Millis lifeTime = 1000ms;

    // Drawing costs by area, so an emitter keeps about this many. Beyond it, a few new ones a second are let
    // in and the oldest fade to make room.
    std::size_t limit = 12;
};

// What one start of an emitter gives off.
struct Emission {
    // Without a duration, this many particles at once; with one, this many a second, the first at once.
    int rate = 1;
    Millis duration = 0ms;
    Millis delay = 0ms;
};

struct EmitterDefinition {
    Vec2 at;
    // 0 points up, 90 right and 270 left.
    float direction = 0;
    // Emissions with a duration begin anew when it ends, until `stop`.
    bool loops = false;
    // Enlarges the particles and their paths alike.
    float scale = 1;
};

// A handle to a source of particles. They live in the space of the emitter's parent and stay where they are
// when the emitter moves. A particle's pose is worked out from its age when it is drawn, so it is smooth at
// any frame rate and an idle emitter runs no step. Its steps look at no node, so starting one from a timer
// that sees no tweens is safe. All of it ends with the node; the handle then does nothing.
class Emitter {
public:
    Emitter() = default;
    // `random` must outlive the node.
    Emitter(Stage& stage, const Node& parent, Random& random, const EmitterDefinition& definition);

    Emitter attach(const ParticleType& type, const Emission& emission) const;

    // Bursts add up; an emission with a duration begins afresh.
    void start() const;
    // The particles that are out live on.
    void stop() const;
    // These two hold for the particles to come.
    void moveTo(Vec2 at) const;
    void setScale(float scale) const;

    // Draws the particles: hide it, reorder it or remove it, but move the emitter with `moveTo`.
    Node node() const { return node_; }

private:
    struct State;

    Node node_;
    std::weak_ptr<State> state_;
};

}  // namespace kestan2
