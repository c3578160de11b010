#include "support/shooter.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "catalogue/items.h"
#include "catalogue/slots.h"
#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "mechanics/gun_scene.h"

namespace kestan2 {
namespace {

constexpr Vec2 fullPull{200, 0};
constexpr int unhurried = 50;

}  // namespace

void fitItem(Db& db, const std::string& itemId) {
    const ItemRecord& item = *items::getItem(itemId);
    const GunRecord& gun = *guns::getGun(item.MatchGunID);
    EXPECT_TRUE(db.transaction([&] {
        db.addHistory(gun.GunId, itemId, false, db.dateText());
        db.addCustom(gun.GunId, item.PartsCategory, itemId);
        for (const std::string& suffix : items::pieceSuffixes(gun, item.PartsCategory)) {
            db.addCustom(gun.GunId, item.PartsCategory + suffix, itemId + suffix);
        }
    }));
}

Shooter::Shooter(Rig& rig, const std::string& gunId, const std::vector<std::string>& items) : rig_(rig) {
    // The gunfire of others would only be in the way of what a test listens for.
    rig.db().setConfigSound(false);
    for (const std::string& item : items) fitItem(rig.db(), item);
    rig.open(Page::gunmain, {.gun_id = gunId});
    rig.run(2700ms);
    rig.heard();
}

const GunState& Shooter::state() const {
    return dynamic_cast<const mechanics::GunScene&>(*rig_.game().scenes.current()).state();
}

Node Shooter::part(std::string_view name) const {
    return rig_.game().stage.root().find("Gun").find(name);
}

Vec2 Shooter::spotOn(std::string_view name) const {
    const Node node = part(name);
    const Rect box = node.bounds();
    std::optional<Vec2> best;
    const auto distance = [&](Vec2 spot) {
        return std::hypot(spot.x - box.centre().x, spot.y - box.centre().y);
    };
    for (float y = box.top(); y <= box.bottom(); y += 3) {
        for (float x = box.left(); x <= box.right(); x += 3) {
            const Vec2 spot{std::round(x), std::round(y)};
            if (best && distance(spot) >= distance(*best)) continue;
            const auto listeners = rig_.game().stage.listenersAt(spot);
            if (!listeners.empty() && listeners.front() == node) best = spot;
        }
    }
    // A part that hears nothing now lets the finger through to whatever lies below.
    if (!best && !node.hearsTouches()) return box.centre();
    if (!best) ADD_FAILURE() << "No finger can reach " << name;
    return best.value_or(Vec2{});
}

void Shooter::tap(std::string_view name) {
    rig_.tap(spotOn(name));
    rig_.run(450ms);
}

void Shooter::hold(std::string_view name, Millis time) {
    rig_.press(spotOn(name));
    rig_.run(time - rig_.options.frame);
    rig_.release();
    rig_.run(600ms);
}

void Shooter::drag(std::string_view name, Vec2 by, int steps) {
    const Vec2 from = spotOn(name);
    rig_.drag(from, from + by, steps);
    rig_.run(550ms);
}

Vec2 Shooter::rearward(float distance) const {
    const bool facesRight = armoury::definitionOf(state()._gun_info.GunId).facing == mechanics::Facing::right;
    return {facesRight ? -distance : distance, 0};
}

void Shooter::rack() {
    drag("slide", rearward(fullPull.x), unhurried);
}

void Shooter::fire() {
    hold("trigger", 200ms);
}

void Shooter::changeMagazine() {
    const bool byCatch = !rig_.game().stage.root().find("gl");
    tap(byCatch ? "magazinecatch" : part("magazine").visible() ? "magazine" : "magazine_ammo");
    rig_.run(2200ms);
}

void Shooter::followGuide() {
    // Long enough for a slow poll and two moves of the guide.
    rig_.run(2200ms);
    const Vec2 at{rig_.shown("line_y").bounds().centre().x, rig_.shown("line_x").bounds().centre().y};
    // The arrow goes after a while; the lines stay.
    if (const Node arrow = rig_.shown("hint_arrow")) {
        hint_ = {at, std::filesystem::path(arrow.imagePath()).stem()};
        expectOnItsControl(at);
    }
    if (hint_.at == at) perform(hint_.gesture, at);
}

namespace {

std::string describe(const Node& part) {
    if (!part) return "no part of that name";
    const Rect box = part.bounds();
    return fmt::format("({}, {}) to ({}, {})", box.topLeft.x, box.topLeft.y, box.topLeft.x + box.size.x,
                       box.topLeft.y + box.size.y);
}

}  // namespace

void Shooter::expectOnItsControl(Vec2 at) const {
    const auto* scene = dynamic_cast<const mechanics::GunScene*>(rig_.game().scenes.current());
    if (!scene || !scene->guideTarget()) return;
    const std::string& control = scene->guideTarget()->control;
    // A part drawn in frames, or with a look of its own while it works, is known by the first name.
    const auto isControl = [&](const Node& node) {
        return !control.empty() && (node.id() == control || node.id().starts_with(control + "_"));
    };
    const std::vector<Node> touched = rig_.game().stage.listenersAt(at);
    const std::string under = touched.empty() ? "nothing" : touched.front().id();
    EXPECT_TRUE(!touched.empty() && isControl(touched.front()))
        << state()._gun_info.GunId << ": the guide names " << (control.empty() ? "no control" : control)
        << " but points at " << under << " at (" << at.x << ", " << at.y << "), while it lies in "
        << describe(part(control));
    // A click lands on a whole pixel: one a little off the point may miss the control, but must not go to a
    // part that lies over it.
    for (const Vec2 off : {Vec2{2, 0}, Vec2{-2, 0}, Vec2{0, 2}, Vec2{0, -2}, Vec2{1.5f, 1.5f},
                           Vec2{-1.5f, 1.5f}, Vec2{1.5f, -1.5f}, Vec2{-1.5f, -1.5f}}) {
        const std::vector<Node> near = rig_.game().stage.listenersAt(at + off);
        const auto onIt = std::ranges::find_if(near, isControl);
        EXPECT_TRUE(onIt == near.end() || onIt == near.begin())
            << state()._gun_info.GunId << ": a touch at (" << (at + off).x << ", " << (at + off).y
            << "), just off the guide's point (" << at.x << ", " << at.y << ") on " << control << ", goes to "
            << near.front().id();
    }
}

void Shooter::perform(std::string_view gesture, Vec2 at) {
    if (gesture == "hp_right") return rig_.drag(at, at + fullPull, unhurried);
    // On a gun that faces right, that is a pull of the handle.
    if (gesture == "hp_left") return rig_.drag(at, at - fullPull, unhurried);
    if (gesture == "hp_up") return rig_.drag(at, at - Vec2{0, 30}, 15);
    if (gesture == "hp_down") return rig_.drag(at, at + Vec2{0, 30}, 15);
    rig_.press(at);
    rig_.run(100ms);
    rig_.release();
}

int Shooter::shots() const {
    return static_cast<int>(std::ranges::count_if(rig_.audio.played, [](const FakeAudio::Played& sound) {
        return sound.file.stem() == "fire" || sound.file.stem() == "fire_silence";
    }));
}

}  // namespace kestan2
