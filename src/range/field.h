#pragma once

#include <deque>

#include "engine/audio.h"
#include "engine/particles.h"
#include "range/target.h"
#include "range/visit.h"

namespace kestan2::range {

// The size of the painted scene, whose middle is the middle of the screen.
inline constexpr Vec2 fieldSize{2000, 960};

// What is shot at: the scene, its targets, and the dust and the sound of what strikes them. It is built
// unmagnified; `Sights` moves and enlarges it as a whole.
class Field {
public:
    explicit Field(const Visit& visit);

    Target& target(int index) { return targets_.at(static_cast<std::size_t>(index)); }
    // The first target that was last raised under this name.
    std::optional<int> findTarget(std::string_view targetName) const;
    TargetPoses poses() const;

    void showImpact(const WallHit& hit) const;
    void showImpact(const TargetHit& hit) const;

private:
    const Visit& visit_;
    std::deque<Target> targets_;
    Emitter chips_, dust_;
    ClipRef hitTargetNear_, hitTargetfar_;
};

}  // namespace kestan2::range
