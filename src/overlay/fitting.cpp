#include "overlay/fitting.h"

#include "catalogue/slots.h"
#include "store/db.h"

namespace kestan2 {

PartChoice::PartChoice(const CustomList& fitted) {
    for (const auto& [key, part] : fitted) {
        if (items::getSlot(key)) itemIds_[key] = part.item_id;
    }
}

bool PartChoice::holds(const ItemRecord& item) const {
    const auto held = itemIds_.find(item.PartsCategory);
    return held != itemIds_.end() && held->second == item.ItemId;
}

void PartChoice::toggle(const ItemRecord& item) {
    if (holds(item)) {
        itemIds_.erase(item.PartsCategory);
    } else if (items::getSlot(item.PartsCategory)) {
        itemIds_[item.PartsCategory] = item.ItemId;
    }
}

PartRows PartChoice::rows(const GunRecord& gun) const {
    PartRows rows;
    for (const auto& [category, itemId] : itemIds_) {
        rows.emplace_back(category, itemId);
        for (const std::string& suffix : items::pieceSuffixes(gun, category)) {
            rows.emplace_back(category + suffix, itemId + suffix);
        }
    }
    return rows;
}

Fitting::Fitting(Db& db, const GunRecord& gun, Action onRefit)
    : db_(db), gun_(gun), onRefit_(std::move(onRefit)) {
    loadEquippedParts();
}

bool Fitting::applyEquippedParts(const PartChoice& choice) {
    return refit(choice.rows(gun_));
}

bool Fitting::setModulePlaces(const std::map<std::string, Vec2>& places) {
    const bool stored = db_.transaction([&] {
        for (const auto& [slot, place] : places) {
            if (list_.contains(slot)) db_.updateCustomPosition(gun_.GunId, slot, place.x, place.y);
        }
    });
    if (!stored) return false;
    for (const auto& [slot, place] : places) {
        const auto fitted = list_.find(slot);
        if (fitted == list_.end()) continue;
        fitted->second.cx = place.x;
        fitted->second.cy = place.y;
    }
    return true;
}

bool Fitting::saveMemory(int slot) {
    // After a failure the slot shows what it still holds.
    return db_.transaction([&] {
        db_.resetCustomeMemory(gun_.GunId, slot);
        for (const auto& [key, part] : list_) db_.saveCustomeMemory(gun_.GunId, slot, key, part.item_id);
    });
}

bool Fitting::loadMemory(int slot) {
    PartRows rows;
    for (const auto& [key, part] : db_.getCustomeMemory(gun_.GunId, slot)) {
        rows.emplace_back(key, part.item_id);
    }
    return refit(rows);
}

void Fitting::loadEquippedParts() {
    list_.clear();
    for (const CustomRow& row : db_.selectCustom(gun_.GunId)) {
        list_[row.category] = {row.item_id, row.cx, row.cy};
    }
}

bool Fitting::refit(const PartRows& rows) {
    const bool stored = db_.transaction([&] {
        db_.removeCustomAll(gun_.GunId);
        for (const auto& [key, itemId] : rows) db_.addCustom(gun_.GunId, key, itemId);
    });
    if (!stored) return false;

    loadEquippedParts();
    is_create_gun = true;
    onRefit_();
    return true;
}

}  // namespace kestan2
