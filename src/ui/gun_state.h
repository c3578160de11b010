#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "catalogue/guns.h"
#include "store/rows.h"

namespace kestan2 {

enum class SafetyMode { unlock, lock };
// `none` is a selector standing at safe.
enum class SelectorMode { none, single, burst, full };
enum class CockMode { down, half, full };

// The gun on screen, as its mechanisms publish it. It belongs to one visit of the gun scene, which lends it
// to the menu bar and the overlay.
struct GunState {
    const GunRecord& _gun_info;
    SafetyMode _safetyMode = SafetyMode::unlock;
    SelectorMode _selectorMode = SelectorMode::single;
    CockMode _cockMode = CockMode::down;
    // The slide or bolt is forward.
    bool _is_slide_return = true;
    // A round is in the chamber. On a bolt worked by hand, only once its handle is turned down.
    bool _is_ammo_loaded = false;
    // On a bolt worked by hand: the chamber holds the round that the bolt fed, or that round's fired case.
    bool _is_ammo_loading = false;
    int _magazine_ammo_num = 0;
    // Rounds owned, those in the gun included. An unlimited stock counts down from 9990000.
    int StockAmmo = 0;
    // The same for 40 mm grenades, on a gun that can carry a launcher.
    std::optional<int> StockAmmoGl;

    // Rounds are being loaded one by one, and the trigger waits for the last.
    bool loadingByHand = false;

    bool cocked() const { return _cockMode == CockMode::full; }
    bool locked() const { return _safetyMode == SafetyMode::lock; }
    // A pull of the trigger drops the hammer, onto a round or not. A selector at safe holds it too, where it
    // stands apart from the safety.
    bool triggerLive() const {
        return cocked() && !locked() && _selectorMode != SelectorMode::none && _is_slide_return &&
               !loadingByHand;
    }
    bool readyToFire() const { return triggerLive() && _is_ammo_loaded; }
    // What a new magazine of this size takes from the stock, which also holds any chambered round.
    int refill(int capacity) const { return refill(capacity, _is_ammo_loaded); }
    int refill(int capacity, bool chambered) const {
        return std::clamp(StockAmmo - (chambered ? 1 : 0), 0, capacity);
    }
};

class Db;
struct Game;

// Writes the stocks of rounds and grenades in one transaction, and tells whether it committed.
bool saveStocks(Db& db, const GunState& gun);
// Tells the player, over whatever is shown next, that the rounds fired could not be kept: what follows shows
// the stock as it was.
void tellStockNotStored(Game& game);

// The parts fitted to a gun, by slot. A part drawn in pieces has an entry for each piece.
using CustomList = std::map<std::string, EquippedPart>;

}  // namespace kestan2
