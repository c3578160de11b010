#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>
#include <vector>

#include "engine/random.h"
#include "engine/stage.h"

namespace kestan2 {
namespace {

constexpr float pullOfWeight = 10;
constexpr float speckScale = 0.15f;
constexpr float faintestAlpha = 0.015f;
// The share of its life time over which a particle fades away at the end.
constexpr float lastFadeShare = 0.3f;
constexpr Millis makeRoomTime = 240ms;
constexpr Millis crowdedSpacing = 60ms;
constexpr Rect nearScreen = Rect::around(screenCentre, {3 * DspW, 3 * DspH});

float seconds(Millis time) {
    return std::chrono::duration<float>(time).count();
}

Vec2 heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), -std::cos(radians)};
}

// What chance gave one particle at its birth.
struct Particle {
    Millis born;
    Millis ends;
    Millis lastFade;
    Vec2 from;
    Vec2 velocity;
    float rotation;
    float spin;
    float scale;
    float zoom;
    float alpha;
    int look;
    bool mirrored;
    bool makingRoom = false;
};

// The particles of one type on one emitter, oldest first.
class Swarm {
public:
    Swarm(const ParticleType& type, PictureRef picture) : type_(type), picture_(std::move(picture)) {}

    void add(const EmitterDefinition& source, Random& random, Millis now) {
        dropEnded(now);
        if (particles_.size() >= type_.limit) {
            if (now - particles_.back().born < crowdedSpacing) return;
            makeRoom(now);
        }
        particles_.push_back(bear(source, random, now));
    }

    void draw(Graphics& graphics, const Transform& toScreen, float alpha, Millis now) {
        dropEnded(now);
        if (!picture_) return;
        const Vec2 look{picture_->size().x / type_.looks, picture_->size().y};
        for (Particle& particle : particles_) {
            const Quad quad{.region = {{look.x * particle.look, 0}, look},
                            .place = {type_.size * type_.anchor * -1, type_.size},
                            .transform = toScreen * pose(particle, seconds(now - particle.born)),
                            .tint = type_.tint.faded(alpha * opacity(particle, now)),
                            .blend = type_.blend};
            const Rect covered = quad.transform(quad.place);
            if (!covered.intersected(screenArea).empty()) graphics.draw(*picture_, quad);
            if (covered.intersected(nearScreen).empty()) particle.ends = now;
        }
    }

private:
    Particle bear(const EmitterDefinition& source, Random& random, Millis now) const {
        const auto upTo = [&random](float most) { return most * static_cast<float>(random.real()); };
        const float direction = source.direction + type_.directionVariation * (upTo(1) - 0.5f);
        const Vec2 bearing = heading(upTo(360));
        const Vec2 offset = bearing * (type_.emissionRadius * std::sqrt(upTo(1)));
        const float alpha = type_.alpha + upTo(type_.alphaVariation);
        return {.born = now,
                .ends = now + visibleTime(alpha),
                .lastFade = std::chrono::duration_cast<Millis>(visibleTime(alpha) * lastFadeShare),
                .from = source.at + offset * source.scale,
                .velocity = heading(direction) * (type_.velocity * (1 - upTo(type_.velocityVariation))),
                .rotation = (type_.aligned ? direction : 0) + type_.rotation + upTo(type_.rotationVariation),
                .spin = type_.rotationChange * (upTo(2) - 1),
                .scale = type_.scale + upTo(type_.scaleVariation),
                .zoom = source.scale,
                .alpha = alpha,
                .look = random.between(0, type_.looks - 1),
                .mirrored = random.between(0, 1) == 1};
    }

    Millis visibleTime(float alpha) const {
        if (type_.fadeOutSpeed >= 0) return type_.lifeTime;
        const Millis fading{std::lround(1000 * (alpha - faintestAlpha) / -type_.fadeOutSpeed)};
        return std::min(type_.lifeTime, type_.fadeOutDelay + fading);
    }

    Transform pose(const Particle& particle, float age) const {
        const float change = type_.velocityChange;
        const float travel = change == 0 ? age : std::expm1(change * age) / change;
        const Vec2 path = particle.velocity * travel + Vec2{0, type_.weight * pullOfWeight * age * age / 2};
        const float toSwell =
            type_.scaleInSpeed > 0 ? (1 - speckScale) * std::exp(-type_.scaleInSpeed * age) : 0;
        const float scale = (particle.scale * (1 - toSwell) + type_.scaleChange * age) * particle.zoom;
        return Transform::placing(particle.from + path * particle.zoom, {},
                                  particle.rotation + particle.spin * age,
                                  {particle.mirrored ? -scale : scale, scale});
    }

    float opacity(const Particle& particle, Millis now) const {
        const auto share = [](Millis part, Millis whole) {
            return part < whole ? seconds(part) / seconds(whole) : 1;
        };
        const Millis age = now - particle.born;
        const float faded =
            particle.alpha + type_.fadeOutSpeed * seconds(std::max(0ms, age - type_.fadeOutDelay));
        return faded * share(age, type_.fadeIn) * share(particle.ends - now, particle.lastFade);
    }

    void makeRoom(Millis now) {
        const auto oldest = std::ranges::find(particles_, false, &Particle::makingRoom);
        if (oldest == particles_.end()) return;
        oldest->makingRoom = true;
        const Millis left = oldest->ends - now;
        if (left <= makeRoomTime) return;
        // A last fade that has begun goes on from where it is, only faster.
        oldest->lastFade = makeRoomTime * std::max(oldest->lastFade, left).count() / left.count();
        oldest->ends = now + makeRoomTime;
    }

    void dropEnded(Millis now) {
        std::erase_if(particles_, [now](const Particle& particle) { return particle.ends <= now; });
    }

    ParticleType type_;
    PictureRef picture_;
    std::vector<Particle> particles_;
};

struct Attachment {
    Swarm swarm;
    Emission emission;
    Step stream;
};

}  // namespace

struct Emitter::State {
    Stage& stage;
    Random& random;
    EmitterDefinition definition;
    Scope scope;
    // A list, because running steps refer to its elements.
    std::list<Attachment> attachments;

    void emit(Attachment& attachment) { attachment.swarm.add(definition, random, scope.now()); }

    void burst(Attachment& attachment) {
        for (int count = 0; count < attachment.emission.rate; ++count) emit(attachment);
    }

    // Gives off the particle that is due `elapsed` into the duration, and sets the time of the next.
    void flow(Attachment& attachment, Millis elapsed) {
        emit(attachment);
        const Emission& emission = attachment.emission;
        const Millis next = std::min(elapsed + std::max(1ms, 1000ms / emission.rate), emission.duration);
        if (next == emission.duration && !definition.loops) return;
        attachment.stream = scope.after(
            next - elapsed,
            [this, &attachment, next] { flow(attachment, next % attachment.emission.duration); },
            Tweens::unseen);
    }

    void start(Attachment& attachment) {
        const Emission& emission = attachment.emission;
        if (emission.rate <= 0) return;
        if (emission.duration > 0ms) {
            attachment.stream.cancel();
            attachment.stream = scope.after(
                emission.delay, [this, &attachment] { flow(attachment, 0ms); }, Tweens::unseen);
        } else if (emission.delay > 0ms) {
            scope.after(
                emission.delay, [this, &attachment] { burst(attachment); }, Tweens::unseen);
        } else {
            burst(attachment);
        }
    }
};

Emitter::Emitter(Stage& stage, const Node& parent, Random& random, const EmitterDefinition& definition) {
    const auto state = std::make_shared<State>(State{stage, random, definition});
    node_ = parent.addPainter([state](Graphics& graphics, const Transform& toScreen, float alpha) {
        for (Attachment& each : state->attachments) {
            each.swarm.draw(graphics, toScreen, alpha, state->scope.now());
        }
    });
    state->scope = node_.scope();
    state_ = state;
}

Emitter Emitter::attach(const ParticleType& type, const Emission& emission) const {
    if (const auto state = state_.lock()) {
        state->attachments.push_back({Swarm(type, state->stage.picture(type.image)), emission});
    }
    return *this;
}

void Emitter::start() const {
    if (!node_) return;
    const auto state = state_.lock();
    for (Attachment& each : state->attachments) state->start(each);
}

void Emitter::stop() const {
    node_.scope().cancelAll();
}

void Emitter::moveTo(Vec2 at) const {
    if (const auto state = state_.lock()) state->definition.at = at;
}

void Emitter::setScale(float scale) const {
    if (const auto state = state_.lock()) state->definition.scale = scale;
}

}  // namespace kestan2
