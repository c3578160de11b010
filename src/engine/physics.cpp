#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace kestan2 {
namespace {

constexpr float unitsPerMetre = 30;
constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr int stepsPerSecond = 60;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr Rect worldArea = Rect::around(screenCentre, {10 * DspW, 10 * DspH});

b2Vec2 toMetres(Vec2 point) {
    return {point.x / unitsPerMetre, point.y / unitsPerMetre};
}
Vec2 toUnits(b2Vec2 point) {
    return Vec2{point.x, point.y} * unitsPerMetre;
}

struct Pose {
    Vec2 position;
    float rotation;
};

bool canMeet(const BodyDefinition& one, const BodyDefinition& other) {
    return (one.category & other.mask) != 0 && (other.category & one.mask) != 0;
}

// As `withShape` makes it, no side shorter than two units.
Vec2 halfSizeOf(const BodyDefinition& definition) {
    return {std::max(definition.size.x / 2, 1.f), std::max(definition.size.y / 2, 1.f)};
}

// How far a shape reaches from its centre, however it is turned.
float reachOf(const BodyDefinition& definition) {
    const Vec2 half = halfSizeOf(definition);
    return definition.radius > 0 ? definition.radius : std::hypot(half.x, half.y);
}

struct Solid {
    Vec2 centre;
    BodyDefinition definition;
};

// Lends the shape of a definition for as long as the call lasts.
template <typename Use>
void withShape(const BodyDefinition& definition, const Use& use) {
    // A blank image has no size, and a shape without an area has no mass.
    const b2Vec2 half = b2Max(toMetres(definition.size * 0.5f), toMetres({1, 1}));
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    b2CircleShape circle;
    circle.m_radius = definition.radius / unitsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = definition.radius > 0 ? static_cast<const b2Shape*>(&circle) : &box;
    fixture.density = definition.density;
    fixture.friction = definition.friction;
    fixture.restitution = definition.bounce;
    fixture.filter.categoryBits = definition.category;
    fixture.filter.maskBits = definition.mask;
    use(fixture);
}

void giveShape(b2Body& body, const BodyDefinition& definition) {
    withShape(definition, [&](const b2FixtureDef& fixture) { body.CreateFixture(&fixture); });
}

// As its shape would, and so it moves as it would with one.
void giveMass(b2Body& body, const BodyDefinition& definition) {
    withShape(definition, [&](const b2FixtureDef& fixture) {
        b2MassData mass;
        fixture.shape->ComputeMass(&mass, fixture.density);
        body.SetMassData(&mass);
    });
}

}  // namespace

struct BodyData {
    Physics::World& world;
    b2Body* body;
    Node node;
    BodyDefinition definition;
    // Where the last step found the body.
    Pose before;
    std::set<const SensorDefinition*> touching;
    bool removed = false;
    // A shape in the broad phase costs a search of the others at every step, so a body has one only while
    // something that it can meet is in the world, and not once it has fallen past all that it could meet.
    bool shaped = false;
    bool fallenPast = false;

    void shape() {
        fallenPast = false;
        if (!std::exchange(shaped, true)) giveShape(*body, definition);
    }

    // The same mass as the shape gave it, so that it goes on as it would have.
    void dropShape() {
        shaped = false;
        fallenPast = true;
        body->DestroyFixture(body->GetFixtureList());
        giveMass(*body, definition);
    }

    bool alive() const { return node && !removed; }
    Pose pose() const { return {toUnits(body->GetPosition()), body->GetAngle() * degreesPerRadian}; }

    Rect boundsAt(const Pose& at) const {
        return Transform::placing(at.position, {}, at.rotation, {1, 1})(Rect::around({}, definition.size));
    }
};

class Physics::World : public std::enable_shared_from_this<World> {
public:
    World(Scope scope, Vec2 gravity)
        : scope_(std::move(scope)), gravity_(gravity), world_({gravity.x, gravity.y}) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() { rest(); }

    b2Body* create(b2BodyType type, const Pose& pose) {
        b2BodyDef place;
        place.type = type;
        place.position = toMetres(pose.position);
        place.angle = pose.rotation / degreesPerRadian;
        return world_.CreateBody(&place);
    }

    std::weak_ptr<BodyData> add(const Node& node, const BodyDefinition& definition) {
        const Pose pose{node.position(), node.rotation()};
        const auto data =
            std::make_shared<BodyData>(BodyData{*this, create(b2_dynamicBody, pose), node, definition, pose});
        const auto meets = [&](const BodyDefinition& other) { return canMeet(other, definition); };
        for (const auto& each : bodies_) {
            if (!meets(each->definition)) continue;
            each->shape();
            data->shape();
        }
        if (std::ranges::any_of(statics_, meets, &Solid::definition)) data->shape();
        if (!data->shaped) giveMass(*data->body, definition);
        wake();
        return bodies_.emplace_back(data);
    }

    void addStatic(Vec2 centre, const BodyDefinition& definition) {
        giveShape(*create(b2_staticBody, {centre, 0}), definition);
        statics_.push_back({centre, definition});
        for (const auto& each : bodies_) {
            if (canMeet(each->definition, definition)) each->shape();
        }
    }

    void add(SensorDefinition sensor) {
        sensors_.push_back(std::make_shared<SensorDefinition>(std::move(sensor)));
    }

    // After a push, a body that has fallen past the solids may rise to them again.
    void pushed(BodyData& body) {
        if (body.fallenPast) body.shape();
        wake();
    }

    void wake() {
        if (frames_.running() || !scope_.alive()) return;
        wokeAt_ = scope_.now();
        steps_ = 0;
        nextStep_ = scope_.after(0ms, [this] { step(); });
        frames_ = scope_.eachFrame([this](Millis) { placeNodes(); });
    }

private:
    void rest() {
        nextStep_.cancel();
        frames_.cancel();
    }

    void step() {
        // A collision listener may destroy the owner of the world.
        const auto self = shared_from_this();
        dropGone();
        for (const auto& each : bodies_) each->before = each->pose();
        world_.Step(1.f / stepsPerSecond, velocityIterations, positionIterations);
        ++steps_;
        for (const auto& each : bodies_) {
            if (each->shaped && hasFallenPast(*each)) each->dropShape();
        }
        placeNodes();
        // A listener may add bodies and sensors, which wait for the next step; none is dropped before then.
        for (std::size_t s = 0, sensors = sensors_.size(); s < sensors; ++s) {
            const auto sensor = sensors_[s];
            for (std::size_t b = 0, bodies = bodies_.size(); b < bodies; ++b) sense(*sensor, *bodies_[b]);
        }
        if (std::ranges::none_of(bodies_, [](const auto& each) { return each->body->IsAwake(); })) {
            return rest();
        }
        nextStep_ =
            scope_.after(wokeAt_ + 1000ms * steps_ / stepsPerSecond - scope_.now(), [this] { step(); });
    }

    void dropGone() {
        std::erase_if(bodies_, [this](const auto& each) {
            const bool gone = !each->alive() || !worldArea.contains(each->pose().position);
            if (gone) world_.DestroyBody(each->body);
            return gone;
        });
    }

    // Under gravity alone, a body that is falling and lies wholly below every solid that it can meet will
    // meet none of them again, nor any body, where none that it can meet is in the world.
    bool hasFallenPast(const BodyData& body) const {
        // Clear of the skin that the engine puts around each polygon.
        constexpr float margin = 1;
        if (gravity_.x != 0 || gravity_.y < 0 || body.body->GetLinearVelocity().y < 0) return false;
        const auto meets = [&body](const BodyDefinition& other) { return canMeet(other, body.definition); };
        if (std::ranges::any_of(bodies_, [&](const auto& other) {
                return other.get() != &body && meets(other->definition);
            })) {
            return false;
        }
        const float top = body.pose().position.y - reachOf(body.definition);
        return std::ranges::all_of(statics_, [&](const Solid& solid) {
            return !meets(solid.definition) || solid.centre.y + reachOf(solid.definition) + margin < top;
        });
    }

    // Each step looks ahead, and the nodes move through it as the time passes, so frames need not keep its
    // beat.
    void placeNodes() const {
        const float stepsPassed =
            std::chrono::duration<float>(scope_.now() - wokeAt_).count() * stepsPerSecond;
        const float share = std::clamp(stepsPassed - static_cast<float>(steps_ - 1), 0.f, 1.f);
        for (const auto& each : bodies_) {
            if (!each->alive()) continue;
            const Pose from = each->before;
            const Pose to = each->pose();
            each->node.moveTo(from.position + (to.position - from.position) * share)
                .setRotation(from.rotation + (to.rotation - from.rotation) * share);
        }
    }

    // Tests the whole path of the step: a falling case is on either side of a thin sensor at its two ends.
    static void sense(const SensorDefinition& sensor, BodyData& body) {
        if (!(sensor.mask & body.definition.category) || !(sensor.category & body.definition.mask)) return;
        const auto meets = [&sensor](const Rect& area) { return !area.intersected(sensor.area).empty(); };
        // Far from the sensor, a body that is not in it is not worth turning.
        const Pose now = body.pose();
        const float reach = std::hypot(body.definition.size.x, body.definition.size.y) / 2;
        const Vec2 from = body.before.position, to = now.position;
        const Vec2 least{std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach};
        const Vec2 most{std::max(from.x, to.x) + reach, std::max(from.y, to.y) + reach};
        if (body.touching.empty() && !meets({least, most - least})) return;
        const auto report = [&](Collision::Phase phase) {
            if (body.alive()) sensor.onCollision({phase, body.node});
        };
        const Rect area = body.boundsAt(now);
        if (meets(area.united(body.boundsAt(body.before))) && body.touching.insert(&sensor).second) {
            report(Collision::Phase::began);
        }
        if (!meets(area) && body.touching.erase(&sensor) > 0) report(Collision::Phase::ended);
    }

    Scope scope_;
    Vec2 gravity_;
    b2World world_;
    std::vector<std::shared_ptr<BodyData>> bodies_;
    std::vector<std::shared_ptr<const SensorDefinition>> sensors_;
    std::vector<Solid> statics_;
    Millis wokeAt_{0};
    int steps_ = 0;
    Step nextStep_;
    Step frames_;
};

Body::operator bool() const {
    const auto data = data_.lock();
    return data && data->alive();
}

void Body::applyForce(Vec2 force, Vec2 atPoint) const {
    if (!*this) return;
    const auto data = data_.lock();
    // The node trails its body by up to a step, and the point is meant relative to what is seen.
    const b2Vec2 point = data->body->GetPosition() + toMetres(atPoint - data->node.position());
    data->body->ApplyForce({force.x, force.y}, point, true);
    data->world.pushed(*data);
}

void Body::remove() const {
    if (const auto data = data_.lock()) data->removed = true;
}

Physics::Physics(Scope scope, Vec2 gravity) : world_(std::make_shared<World>(std::move(scope), gravity)) {}

Body Physics::addBody(const Node& node, const BodyDefinition& definition) const {
    BodyDefinition sized = definition;
    if (sized.size == Vec2{}) sized.size = node.size();
    return Body(world_->add(node, sized));
}

void Physics::addStatic(Vec2 centre, const BodyDefinition& definition) const {
    world_->addStatic(centre, definition);
}

void Physics::addSensor(SensorDefinition definition) const {
    world_->add(std::move(definition));
}

}  // namespace kestan2
