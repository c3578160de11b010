#include "support/marksman.h"

#include <cmath>

#include "range/rules/ballistics.h"
#include "support/shooter.h"

namespace kestan2::range {

Marksman::Marksman(Rig& rig, const std::string& gunId, const std::vector<std::string>& parts)
    : rig_(rig), gun_(*guns::getGun(gunId)) {
    for (const std::string& part : parts) fitItem(rig.db(), part);
    rig.open(Page::range, {.gun_id = gunId});
}

void Marksman::startPractice() {
    rig_.tap("start_online_no");
    rig_.run(1250ms);
}

Vec2 Marksman::aimedAt() {
    return world().toLocal(screenCentre);
}

void Marksman::aimAt(Vec2 place) {
    // A first stir stops the sway.
    rig_.press(screenCentre - Vec2{1, 0});
    rig_.move(screenCentre);
    rig_.run(100ms);
    const Vec2 off = world().toScreen(place) - screenCentre;
    const auto travel = [](float shift) { return std::copysign(std::sqrt(std::abs(shift) * 15), shift); };
    rig_.move(screenCentre + Vec2{travel(off.x), travel(off.y)});
    rig_.run(350ms);
    rig_.release();
}

void Marksman::fire() {
    holdTrigger(true);
    holdTrigger(false);
}

void Marksman::reload() {
    rig_.tap("reloadBtn");
    rig_.run(Millis(gun_.ReloadSpeed) + 250ms);
}

int Marksman::stock() {
    return std::stoi(rig_.shown("info_ammo_num").text().substr(2));
}

std::vector<int> Marksman::standing() {
    std::vector<int> found;
    std::size_t index = 0;
    for (const Node& node : world().children()) {
        if (node.id() != "target") continue;
        if (node.scale().y == 1 && node.position() == targetPlaces.at(index).foot) found.push_back(index);
        ++index;
    }
    return found;
}

void Marksman::shootAt(int target) {
    const TargetPlace& place = targetPlaces.at(target);
    const float chest = place.distance == Distance::far ? 11 : 22;
    aimAt(place.foot - Vec2{0, chest + bulletDrop(gun_, place.distance)});
    fire();
    rig_.run(1000ms);
    if (rig_.shown("reload")) reload();
}

void Marksman::playRound() {
    while (rig_.shown("timeUpNum.l").text() != "0") {
        const std::vector<int> targets = standing();
        const auto target = std::ranges::find_if(targets, [this](int index) {
            return gun_.Range >= distanceClass(targetPlaces.at(index).distance).rangeNeed;
        });
        target != targets.end() ? shootAt(*target) : rig_.run(200ms);
    }
}

void snapshot(Rig& rig, const std::string& name) {
    const char* folder = std::getenv("KESTAN2_FRAMES");
    if (folder) rig.saveFrame(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace kestan2::range
