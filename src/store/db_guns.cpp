// What is kept for each gun: its fitted parts, its memory slots and its unlock.

#include "store/connection.h"
#include "store/db.h"

namespace kestan2 {
namespace {

CustomRow customRow(const Columns& row) {
    return {.id = row.whole("id"),
            .gun_id = row.text("gun_id"),
            .category = row.text("category"),
            .item_id = row.text("item_id"),
            .cx = row.real("cx"),
            .cy = row.real("cy"),
            .time = row.seconds("time")};
}

}  // namespace

void Db::addCustom(std::string_view gunId, std::string_view category, std::string_view itemId) {
    connection_->transaction([&] {
        removeCustom(gunId, category);
        connection_->write(
            "INSERT INTO custom (gun_id, category, item_id, cx, cy, time) VALUES (?, ?, ?, 0, 0, ?)",
            {gunId, category, itemId, now()});
    });
}

void Db::removeCustom(std::string_view gunId, std::string_view category) {
    connection_->write("DELETE FROM custom WHERE gun_id = ? AND category = ?", {gunId, category});
}

void Db::removeCustomAll(std::string_view gunId) {
    connection_->write("DELETE FROM custom WHERE gun_id = ?", {gunId});
}

std::vector<CustomRow> Db::selectCustom(std::string_view gunId) const {
    return connection_->all(customRow, "SELECT * FROM custom WHERE gun_id = ? ORDER BY id", {gunId});
}

std::vector<std::string> Db::fittedItemIds(std::string_view gunId) const {
    std::vector<std::string> ids;
    for (const CustomRow& row : selectCustom(gunId)) ids.push_back(row.item_id);
    return ids;
}

void Db::updateCustomPosition(std::string_view gunId, std::string_view category, double cx, double cy) {
    connection_->write("UPDATE custom SET cx = ?, cy = ? WHERE gun_id = ? AND category = ?",
                       {cx, cy, gunId, category});
}

std::set<int> Db::getCustomeMemoryAll(std::string_view gunId) const {
    std::set<int> slots;
    connection_->forEach("SELECT slot FROM custom_memory WHERE gun_id = ?", {gunId},
                         [&](const Columns& row) { slots.insert(row.whole("slot")); });
    return slots;
}

std::map<std::string, EquippedPart> Db::getCustomeMemory(std::string_view gunId, int slot) const {
    std::map<std::string, EquippedPart> parts;
    connection_->forEach(
        "SELECT * FROM custom_memory WHERE gun_id = ? AND slot = ? ORDER BY id", {gunId, slot},
        [&](const Columns& row) { parts[row.text("category")].item_id = row.text("item_id"); });
    return parts;
}

void Db::resetCustomeMemory(std::string_view gunId, int slot) {
    connection_->write("DELETE FROM custom_memory WHERE gun_id = ? AND slot = ?", {gunId, slot});
}

void Db::saveCustomeMemory(std::string_view gunId, int slot, std::string_view category,
                           std::string_view itemId) {
    connection_->write(
        "INSERT INTO custom_memory (slot, gun_id, category, item_id, time) VALUES (?, ?, ?, ?, ?)",
        {slot, gunId, category, itemId, now()});
}

void Db::setUnlockGun(std::string_view gunId) {
    connection_->write("INSERT INTO unlocks (gun_id, time) VALUES (?, ?)", {gunId, now()});
}

bool Db::selectUnlockGun(std::string_view gunId) const {
    return connection_->exists("SELECT 1 FROM unlocks WHERE gun_id = ?", {gunId});
}

bool Db::isLocked(const GunRecord& gun) const {
    return gun.Locked && !selectUnlockGun(gun.GunId);
}

}  // namespace kestan2
