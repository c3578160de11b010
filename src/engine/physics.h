#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/node.h"

namespace kestan2 {

// A solid rectangle, or a circle. Two things meet when the category of each is in the mask of the other.
struct BodyDefinition {
    // Centred on the node's position. Left empty, it is the size of the node's content.
    Vec2 size;
    // A circle of this radius in place of the rectangle, such as a pin that what falls rolls off.
    float radius = 0;
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
};

// A body has come into a sensor, or has left it.
struct Collision {
    enum class Phase { began, ended };

    Phase phase;
    Node other;
};

// An area that stops nothing and reports the bodies that pass through it, however fast they are.
struct SensorDefinition {
    Rect area;
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
    // May add and remove bodies and nodes.
    std::function<void(const Collision&)> onCollision;
};

struct BodyData;

// A handle to a moving body. It does nothing once the body, its node or its world has gone.
class Body {
public:
    Body() = default;

    explicit operator bool() const;

    // Pushes for one step, in newtons, at a point of the space that the node stands in.
    void applyForce(Vec2 force, Vec2 atPoint) const;
    // Takes the body out of the world and leaves the node where it is.
    void remove() const;

private:
    friend class Physics;
    explicit Body(std::weak_ptr<BodyData> data) : data_(std::move(data)) {}

    std::weak_ptr<BodyData> data_;
};

// A world of falling bodies, at 30 content units to the metre. It advances in steps of 1/60 s of the clock
// while anything moves, and runs no step otherwise. The nodes of one world share one space.
class Physics {
public:
    // `gravity` is in m/s².
    Physics(Scope scope, Vec2 gravity);

    // The node falls from where it stands, and follows the body from now on. A thing that waits to be thrown
    // gets its body when it is thrown. The body goes with the node, or when it has fallen far out of sight.
    Body addBody(const Node& node, const BodyDefinition& definition) const;
    // An unseen body that never moves.
    void addStatic(Vec2 centre, const BodyDefinition& definition) const;
    void addSensor(SensorDefinition definition) const;

private:
    friend class Body;
    friend struct BodyData;
    class World;

    std::shared_ptr<World> world_;
};

}  // namespace kestan2
