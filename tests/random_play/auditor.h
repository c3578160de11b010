#pragma once

#include <map>
#include <set>
#include <string>

#include "support/rig.h"
#include "ui/gun_state.h"

namespace kestan2 {

// Keeps books of its own on the ammunition, from the purchases that are recorded and the shots that are
// heard, and fails the test when the game breaks one of the rules that must always hold.
class Auditor {
public:
    explicit Auditor(Rig& rig);

    // Cheap enough for every frame.
    void checkGun();
    void checkStore();
    // In the store and in the books. No screen may be holding that stock.
    void setStock(const std::string& ammoId, int count);

    int shotsFrom(const std::string& gunId);
    int shots() const { return shots_; }

private:
    void listen();
    void readPurchases();
    void openBooks();
    void checkHeld(const std::string& ammoId, int held);
    void checkGunScreen(const GunState& state);
    void checkRange();

    Rig& rig_;
    std::map<std::string, int> owned_, shotsByGun_;
    int shots_ = 0;
    int lastPurchase_ = 0;
    std::size_t soundsHeard_ = 0;
    bool isRestored_ = false;
    // The ammunitions whose stock the present screen counts by itself.
    std::set<std::string> held_;
    // Of the last gun screen, which is the only way to the range.
    const GunRecord* gun_ = nullptr;
};

// Null on other screens.
const GunState* gunOnScreen(Rig& rig);

}  // namespace kestan2
