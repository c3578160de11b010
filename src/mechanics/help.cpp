#include "mechanics/help.h"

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

void pollHelpLine(Gun& gun, const Help& help) {
    // A hammer in mid-pull is no reason to send the player to it, nor a handle in mid-pull to another place.
    if (gun.is_trigger_hold && gun.state._is_ammo_loaded) return;
    if (gun.slideHeld) return;
    const auto row =
        std::ranges::find_if(help.rows, [&](const Help::Row& each) { return holds(each.when, gun); });
    const bool rests = !gun.overlay.helpMode() || gun.state.loadingByHand || row == help.rows.end();
    if (rests) return gun.overlay.guideTo(std::nullopt);
    if (!row->at && !row->onHandle) return;
    const Vec2 bolt{row->ridesWithBolt ? gun.bolt.drawn * gun.rearward() : 0, 0};
    const Vec2 at = row->onHandle ? gun.bolt.handle : *row->at + bolt;
    gun.overlay.guideTo(HelpTarget{at + gun.definition.offset, row->gesture, row->control});
}

}  // namespace

void install(Gun& gun, const Help& help) {
    gun.steps.every(help.poll, [&] { pollHelpLine(gun, help); });
}

}  // namespace kestan2::mechanics
