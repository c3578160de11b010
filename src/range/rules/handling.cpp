#include "range/rules/handling.h"

#include <cmath>

namespace kestan2::range {
namespace {

// How far the world's corner moves in for each step of magnification above 2.
Vec2 loweringSlope(float zoomScale) {
    if (zoomScale <= 4) return {50, 30};
    if (zoomScale <= 4.5f) return {48, 30};
    if (zoomScale <= 5) return {43, 27};
    if (zoomScale <= 5.5f) return {39, 23};
    return {36, 20};
}

}  // namespace

Vec2 dragShift(Vec2 travel) {
    return Vec2{travel.x * std::abs(travel.x) / -15, travel.y * std::abs(travel.y) / -15};
}

Vec2 breathSway(const Loadout& loadout, Random& random) {
    const float unsteadiness = loadout.isBipod > 0 ? loadout.isBipod : 1;
    return Vec2{random.between(-5, 5), random.between(5, 15)} * (unsteadiness * loadout.zoomScale);
}

Vec2 loweredView(Vec2 view, float zoomScale) {
    const Vec2 corner = zoomScale < 2 ? Vec2{} : Vec2{200, 120} + loweringSlope(zoomScale) * (zoomScale - 2);
    return corner + (screenCentre + view) * (1 / zoomScale) - screenCentre;
}

float pullTrigger(float y, float travel) {
    constexpr float takenUp = 260;
    const float gearing = y > triggerBreak ? 1.5f : y > takenUp && y < triggerBreak ? 0.25f : 1;
    return std::clamp(y + travel * gearing, triggerRest, triggerStop);
}

bool hasFireMode(const GunRecord& gun, FireMode mode) {
    return mode == FireMode::single ? gun.FrSingle : mode == FireMode::burst ? gun.FrBurst : gun.FrFull;
}

FireSelector::FireSelector(const GunRecord& gun) {
    for (const FireMode mode : {FireMode::full, FireMode::burst, FireMode::single}) {
        if (hasFireMode(gun, mode)) modes_.push_back(mode);
    }
    if (modes_.empty()) modes_.push_back(FireMode::single);
}

void FireSelector::turn() {
    if (modes_.size() == 1) return;
    if (position_ == 0 || position_ == modes_.size() - 1) returning_ = position_ != 0;
    position_ = returning_ ? position_ - 1 : position_ + 1;
}

Ammunition::Ammunition(int magazineSize, int stock) : magazineMax(magazineSize), stockNum(stock) {
    reload();
}

void Ammunition::chamberRound() {
    if (isChambered || magazineNum == 0) return;
    --magazineNum;
    isChambered = true;
}

void Ammunition::spendRound() {
    isChambered = false;
    --stockNum;
}

void Ammunition::reload() {
    magazineNum = std::clamp(stockNum - (isChambered ? 1 : 0), 0, magazineMax);
    chamberRound();
}

}  // namespace kestan2::range
