// What the player owns: purchases, ammunition and balances.

#include <fmt/core.h>

#include "catalogue/items.h"
#include "engine/text.h"
#include "store/connection.h"
#include "store/db.h"

namespace kestan2 {
namespace {

BuyHistoryRow historyRow(const Columns& row) {
    return {.id = row.whole("id"),
            .gun_id = row.text("gun_id"),
            .item_id = row.text("item_id"),
            .ammo = row.flag("ammo"),
            .date = row.text("date"),
            .time = row.seconds("time")};
}

AmmoRow ammoRow(const Columns& row) {
    return {.id = row.whole("id"),
            .gun_id = row.text("gun_id"),
            .item_id = row.text("item_id"),
            .num = row.whole("num"),
            .up_time = row.seconds("up_time")};
}

BalanceRow balanceRow(const Columns& row) {
    return {.id = row.whole("id"), .point = row.whole("point"), .time = row.seconds("time")};
}

BalanceRow balance(Connection& connection, std::string_view table) {
    return connection.first(balanceRow, fmt::format("SELECT * FROM {} ORDER BY id DESC", table))
        .value_or(BalanceRow{});
}

// A filter's id ends in "all", or in the value that it lets through, in lower case.
bool passes(std::string_view filter, std::string_view value) {
    const std::string_view wanted = filter.substr(filter.rfind('_') + 1);
    return wanted == "all" || wanted == lowerCase(value);
}

}  // namespace

std::vector<BuyHistoryRow> Db::getItem() const {
    return connection_->all(historyRow, "SELECT * FROM buy_history ORDER BY id DESC");
}

std::vector<BuyHistoryRow> Db::getItemAmmo() const {
    return connection_->all(historyRow, "SELECT * FROM buy_history WHERE ammo = 1 ORDER BY id DESC");
}

std::vector<BuyHistoryRow> Db::getItemNotAmmo(std::string_view gunId) const {
    return connection_->all(
        historyRow, "SELECT * FROM buy_history WHERE gun_id = ? AND ammo = 0 ORDER BY id DESC", {gunId});
}

std::vector<BuyHistoryRow> Db::getItemNotAmmoSort(std::string_view gunId, std::string_view categoryFilter,
                                                  std::string_view colourFilter) const {
    std::vector<BuyHistoryRow> rows = getItemNotAmmo(gunId);
    std::erase_if(rows, [&](const BuyHistoryRow& row) {
        // A part that the catalogue lacks has neither category nor colour.
        const ItemRecord* item = items::getItem(row.item_id);
        return !passes(categoryFilter, item != nullptr ? item->CustomCategory : "") ||
               !passes(colourFilter, item != nullptr ? item->CustomColor : "");
    });
    return rows;
}

std::vector<BuyHistoryRow> Db::getItemId(std::string_view itemId) const {
    return connection_->all(historyRow, "SELECT * FROM buy_history WHERE item_id = ? ORDER BY id", {itemId});
}

bool Db::isOwned(std::string_view itemId) const {
    return connection_->exists("SELECT 1 FROM buy_history WHERE item_id = ?", {itemId});
}

IsOwned Db::ownership() const {
    return [this](const std::string& itemId) { return isOwned(itemId); };
}

void Db::addHistory(std::string_view gunId, std::string_view itemId, bool ammo, std::string_view date) {
    connection_->write("INSERT INTO buy_history (gun_id, item_id, ammo, date, time) VALUES (?, ?, ?, ?, ?)",
                       {gunId, itemId, ammo, date, now()});
}

std::optional<int> Db::getItemLevel(std::string_view itemId) const {
    return connection_->number("SELECT level AS n FROM item_level WHERE item_id = ? ORDER BY id", {itemId});
}

void Db::setItemLevel(std::string_view gunId, std::string_view itemId, int level) {
    if (getItemLevel(itemId)) {
        connection_->write("UPDATE item_level SET level = ? WHERE item_id = ?", {level, itemId});
    } else {
        connection_->write("INSERT INTO item_level (gun_id, item_id, level, time) VALUES (?, ?, ?, ?)",
                           {gunId, itemId, level, now()});
    }
}

std::vector<AmmoRow> Db::getAmmo() const {
    std::vector<AmmoRow> rows = connection_->all(ammoRow, "SELECT * FROM ammo ORDER BY id");
    std::erase_if(rows, [](const AmmoRow& row) {
        const ItemRecord* item = items::getItem(row.item_id);
        return item != nullptr && !item->inAmmoPanel;
    });
    for (AmmoRow& row : rows) row.isUnlimited = isOwned(items::unlimitedId(row.item_id));
    return rows;
}

int Db::getStockAmmo(std::string_view itemId) const {
    if (isOwned(items::unlimitedId(itemId))) return unlimitedStock;
    return connection_->number("SELECT num AS n FROM ammo WHERE item_id = ?", {itemId}).value_or(0);
}

int Db::getHeldAmmo(std::string_view itemId) const {
    const int stock = getStockAmmo(itemId);
    return stock == unlimitedStock ? heldUnlimitedStock : stock;
}

void Db::setAmmo(std::string_view itemId, int count) {
    if (isOwned(items::unlimitedId(itemId))) return;
    connection_->write("UPDATE ammo SET num = ? WHERE item_id = ?", {count, itemId});
}

void Db::useAmmo(std::string_view itemId) {
    addAmmo(itemId, -1);
}

void Db::addAmmo(std::string_view itemId, int count) {
    connection_->write("UPDATE ammo SET num = num + ? WHERE item_id = ?", {count, itemId});
}

BalanceRow Db::getPoint() const {
    return balance(*connection_, "point");
}

BalanceRow Db::getPlayPoint() const {
    return balance(*connection_, "play_point");
}

void Db::setPoint(int balance) {
    connection_->write("UPDATE point SET point = ?, time = ?", {balance, now()});
}

void Db::setPlayPoint(int balance) {
    connection_->write("UPDATE play_point SET point = ?, time = ?", {balance, now()});
}

void Db::addPoint(int amount) {
    connection_->write("UPDATE point SET point = point + ?, time = ?", {amount, now()});
}

void Db::addPlayPoint(int amount) {
    connection_->write("UPDATE play_point SET point = point + ?, time = ?", {amount, now()});
}

}  // namespace kestan2
