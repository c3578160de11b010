#include "range/field.h"

#include "ui/game.h"
#include "ui/particle_presets.h"

namespace kestan2::range {
namespace {

// The part of the scene around the buildings, which is painted a second time, finer, for the optics.
constexpr Rect detailArea{{40, 60}, {660, 340}};
// At its very edge the soft shadows are cut off, so that is left out.
constexpr Vec2 detailFringe{8, 8};

void puff(const Emitter& emitter, Vec2 at, float scale) {
    emitter.moveTo(at);
    emitter.setScale(scale);
    emitter.start();
}

}  // namespace

Field::Field(const Visit& visit)
    : visit_(visit),
      hitTargetNear_(visit.game.sound.loadSound("shared/sounds/shooting_hit_near")),
      hitTargetfar_(visit.game.sound.loadSound("shared/sounds/shooting_hit_far")) {
    const Node world = visit.layers.group_move_area;
    world.addImage("shared/images/shooting_range.jpg")
        .setId("background")
        .setSize(fieldSize)
        .moveTo(screenCentre);
    if (visit.loadout.zoomScale >= 2) {
        world.addGroup()
            .setClip(Rect::around(detailArea.centre(), detailArea.size - detailFringe * 2))
            .addImage("shared/images/shooting_range_detail.jpg")
            .setSize(detailArea.size)
            .moveTo(detailArea.centre());
    }
    for (const TargetPlace& place : targetPlaces) targets_.emplace_back(world, place);

    const auto addEmitter = [&](const ParticleType& type, int rate) {
        return Emitter(visit.game.stage, world, visit.game.random, {.direction = 45}).attach(type, {rate});
    };
    chips_ = addEmitter(Globals::PropertiesRangeHit2, 5);
    const bool firesPellets = visit.gun.RoundNum > 1;
    dust_ = addEmitter(firesPellets ? Globals::PropertiesRangeHit1s : Globals::PropertiesRangeHit1, 15);
}

std::optional<int> Field::findTarget(std::string_view targetName) const {
    const auto found = std::ranges::find(targets_, targetName, &Target::targetName);
    if (targetName.empty() || found == targets_.end()) return std::nullopt;
    return static_cast<int>(found - targets_.begin());
}

TargetPoses Field::poses() const {
    TargetPoses poses;
    std::ranges::transform(targets_, poses.begin(), &Target::pose);
    return poses;
}

void Field::showImpact(const WallHit& hit) const {
    puff(dust_, hit.at, hit.distance == Distance::far ? 0.4f : 1.5f);
}

void Field::showImpact(const TargetHit& hit) const {
    const Distance distance = targetPlaces.at(static_cast<std::size_t>(hit.target)).distance;
    const bool isFar = distance == Distance::far;
    visit_.game.sound.playSound(isFar ? hitTargetfar_ : hitTargetNear_);
    showImpact(WallHit{distance, hit.at});
    puff(chips_, hit.at, isFar ? 0.2f : 0.6f);
}

}  // namespace kestan2::range
