#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/items.h"
#include "catalogue/language.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "ui/gun_state.h"

namespace kestan2 {

class Db;

// Slots or pieces, each with its item id, in the order that they are stored.
using PartRows = std::vector<std::pair<std::string, std::string>>;

// At most one part for each slot, without its pieces: what the player picks in the parts window.
class PartChoice {
public:
    explicit PartChoice(const CustomList& fitted);

    bool holds(const ItemRecord& item) const;
    // Takes the part off if it is on, and otherwise puts it in the place of its slot's part.
    void toggle(const ItemRecord& item);
    // Each part, followed by the pieces that `gun` draws of it.
    PartRows rows(const GunRecord& gun) const;

private:
    std::map<std::string, std::string> itemIds_;
};

// What to tell the player of parts that the store could not keep.
inline const Localised notFittedText{"The parts could not be saved. The gun is as it was.",
                                     "パーツを保存できませんでした。銃は元のままです"};

// The parts on the gun, kept equal to what the store holds. A change that the store refuses changes nothing.
class Fitting {
public:
    // `onRefit` follows each apply and each memory load.
    Fitting(Db& db, const GunRecord& gun, Action onRefit);

    const CustomList& default_customList() const { return list_; }
    bool takeRebuildRequest() { return std::exchange(is_create_gun, false); }

    [[nodiscard]] bool applyEquippedParts(const PartChoice& choice);
    // The places that rail modules have been dragged to, by slot: all are kept, or none.
    [[nodiscard]] bool setModulePlaces(const std::map<std::string, Vec2>& places);

    // A memory slot keeps no places of modules. Both are false when the store has refused the change.
    [[nodiscard]] bool saveMemory(int slot);
    [[nodiscard]] bool loadMemory(int slot);

private:
    void loadEquippedParts();
    bool refit(const PartRows& rows);

    Db& db_;
    const GunRecord& gun_;
    Action onRefit_;
    CustomList list_;
    bool is_create_gun = false;
};

}  // namespace kestan2
