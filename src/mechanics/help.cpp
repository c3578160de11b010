#include "mechanics/help.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>

#include "mechanics/gun_definition.h"
#include "overlay/info_gun.h"

namespace kestan2::mechanics {
namespace {

// A fired case, a round to feed, or a hammer that is down on a live round.
bool boltMustBeDrawn(const Gun& gun) {
    const GunState& state = gun.state;
    const bool live = state._is_ammo_loading && !gun.in_fire_cycle;
    if (live) return !state.cocked();
    return state._is_ammo_loading || state._magazine_ammo_num > 0;
}

bool holds(When when, const Gun& gun) {
    const GunState& state = gun.state;
    const bool chambered = state._is_ammo_loaded;
    const bool canChamber = !chambered && state._magazine_ammo_num > 0;
    const bool home = gun.bolt.drawn == 0;
    switch (when) {
    case When::halfCocked: return chambered && state._cockMode == CockMode::half;
    case When::uncocked: return chambered && !state.cocked();
    case When::unlatched: return chambered && gun.unlatched;
    case When::onSafe:
        return state.locked() && (state._is_slide_return || gun.handleHeldBySafety || !home) &&
               (chambered || canChamber);
    case When::selectorOnSafe:
        return !state.locked() && state._selectorMode == SelectorMode::none && state._is_slide_return &&
               (chambered || canChamber);
    case When::chamberEmpty: return canChamber && state._is_slide_return;
    case When::heldOpen: return canChamber && !state._is_slide_return;
    case When::handleLocked: return canChamber && gun.handleLocked;
    case When::empty: return !chambered && !canChamber && !state._is_ammo_loading && !gun.breechOpen;
    case When::ready: return state.readyToFire();
    case When::casesInBreech: return gun.casesInBreech;
    case When::breechToLoad: return gun.breechOpen && state._magazine_ammo_num == 0 && state.StockAmmo > 0;
    case When::breechOpen: return gun.breechOpen;
    case When::boltDrawn: return !home;
    case When::boltToLift: return home && !gun.bolt.turned && boltMustBeDrawn(gun);
    case When::boltToRaise: return home && gun.bolt.turned && !gun.bolt.lifted && boltMustBeDrawn(gun);
    case When::boltToDraw: return home && gun.bolt.lifted && boltMustBeDrawn(gun);
    case When::boltToClose: return home && gun.bolt.turned && !boltMustBeDrawn(gun);
    case When::boltBack: return canChamber && gun.bolt.back;
    case When::toCycle: return state._is_ammo_loading && !state.cocked();
    case When::ringIn: return !gun.grenade.pulled && !gun.grenade.thrown;
    case When::ringOut: return gun.grenade.pulled && !gun.grenade.thrown;
    }
    return false;
}

// The parts under a point of the drawing, in the order that a finger there would be offered to them, as the
// gun stands: not as it kicks or pans, nor under a window or a scan.
std::vector<Node> listenersAt(const Gun& gun, Vec2 at) {
    return gun.game.stage.listenersWithin(gun.screen.Gun, at);
}

// A part drawn in frames answers to the name of its first.
bool isControl(const Node& node, const std::string& control) {
    const std::string id = node.id();
    return id == control || id.starts_with(control + "_");
}

// A part fitted over a control, such as a light on the rail above a trigger, can cover its point, or lie so
// near it that a click a few pixels off the dot, or a finger wider than the point, goes to that part. The
// guide then points at the nearest spot within half a fingertip where a finger works the control and no part
// over it lies within a few units; where there is none, at the one that keeps furthest from such a part, the
// nearest of those; and it stays at the point where a finger works the control nowhere near. Points are in
// the drawing's coordinates.
class Spots {
public:
    Spots(const Gun& gun, const std::string& control, Vec2 at) : gun_(gun), control_(control), at_(at) {
        for (int y = -clearance; y <= clearance; ++y) {
            for (int x = -clearance; x <= clearance; ++x) {
                if (x * x + y * y <= clearance * clearance) around_.emplace_back(x, y);
            }
        }
        std::ranges::stable_sort(around_, {}, squared);
    }

    Vec2 best() {
        if (seen(0, 0) == Seen::elsewhere || room(0, 0) == clearance + 1) return at_;
        std::vector<Step> steps;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                if (x * x + y * y <= reach * reach) steps.emplace_back(x, y);
            }
        }
        std::ranges::stable_sort(steps, {}, squared);
        std::optional<Step> best;
        int bestRoom = 0;
        for (const Step& step : steps) {
            if (seen(step.first, step.second) != Seen::works) continue;
            const int stepRoom = room(step.first, step.second);
            if (stepRoom > bestRoom) std::tie(best, bestRoom) = std::pair(step, stepRoom);
            if (bestRoom == clearance + 1) break;
        }
        return best ? at_ + Vec2{float(best->first), float(best->second)} : at_;
    }

private:
    using Step = std::pair<int, int>;

    // Half a fingertip, and how far from a part over the control the guide keeps where it can.
    static constexpr int reach = 16;
    static constexpr int clearance = 5;
    static constexpr int span = reach + clearance;
    enum class Seen : std::uint8_t { unknown, elsewhere, works, covered };

    static int squared(const Step& step) { return step.first * step.first + step.second * step.second; }

    // What a touch at that step from the point meets, told once.
    Seen seen(int x, int y) {
        Seen& seen = seen_[(y + span) * (2 * span + 1) + x + span];
        if (seen != Seen::unknown) return seen;
        const std::vector<Node> listeners = listenersAt(gun_, at_ + Vec2{float(x), float(y)});
        const auto under =
            std::ranges::find_if(listeners, [&](const Node& each) { return isControl(each, control_); });
        seen = under == listeners.end()     ? Seen::elsewhere
               : under == listeners.begin() ? Seen::works
                                            : Seen::covered;
        return seen;
    }

    // How far a touch there is from the nearest where a part over the control takes it, in whole units up to
    // one more than the clearance, which means none lies within it.
    int room(int x, int y) {
        for (const Step& off : around_) {
            if (seen(x + off.first, y + off.second) == Seen::covered) {
                return static_cast<int>(std::sqrt(float(squared(off))));
            }
        }
        return clearance + 1;
    }

    const Gun& gun_;
    const std::string& control_;
    Vec2 at_;
    // The steps within the clearance, nearest first.
    std::vector<Step> around_;
    std::array<Seen, (2 * span + 1) * (2 * span + 1)> seen_{};
};

Vec2 spotOn(const Gun& gun, const std::string& control, Vec2 at) {
    return Spots(gun, control, at).best();
}

class HelpWork : public Mechanism {
public:
    HelpWork(Gun& gun, const Help& help) : gun_(gun), help_(help) {
        gun.steps.every(help.poll, [this] { pollHelpLine(); });
        gun.rebuilt.listen(gun.steps, [this] { settled_.reset(); });
    }

private:
    void pollHelpLine() {
        // A hammer in mid-pull is no reason to send the player to it, nor a handle in mid-pull to another
        // place.
        if (gun_.is_trigger_hold && gun_.state._is_ammo_loaded) return;
        if (gun_.slideHeld) return;
        const auto row =
            std::ranges::find_if(help_.rows, [&](const Help::Row& each) { return holds(each.when, gun_); });
        const bool rests = !gun_.overlay.helpMode() || gun_.state.loadingByHand || row == help_.rows.end();
        if (rests) return gun_.overlay.guideTo(std::nullopt);
        if (!row->at && !row->onHandle) return;
        const Vec2 bolt{row->ridesWithBolt ? gun_.bolt.drawn * gun_.rearward() : 0, 0};
        const Vec2 at = pointFor(row->control, row->onHandle ? gun_.bolt.handle : *row->at + bolt);
        gun_.overlay.guideTo(HelpTarget{at + gun_.definition.offset, row->gesture, row->control});
    }

    // The spot is settled when the guide is first sent to a point, and again once parts have been fitted or
    // moved along their rails, so that a part passing over it meanwhile, such as a magazine on its way out,
    // does not make the guide wander.
    Vec2 pointFor(const std::string& control, Vec2 at) {
        if (std::exchange(modulesMovable_, gun_.modulesMovable) != gun_.modulesMovable) settled_.reset();
        if (!settled_ || settled_->control != control || settled_->at != at) {
            settled_ = {control, at, spotOn(gun_, control, at)};
        }
        return settled_->spot;
    }

    Gun& gun_;
    const Help& help_;
    struct Settled {
        std::string control;
        Vec2 at;
        Vec2 spot;
    };
    std::optional<Settled> settled_;
    bool modulesMovable_ = false;
};

}  // namespace

void install(Gun& gun, const Help& help) {
    gun.add<HelpWork>(help);
}

}  // namespace kestan2::mechanics
