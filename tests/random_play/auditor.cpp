#include "random_play/auditor.h"

#include "catalogue/items.h"
#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "mechanics/gun_scene.h"
#include "ui/round_icon_row.h"

namespace kestan2 {

const GunState* gunOnScreen(Rig& rig) {
    const auto* scene = dynamic_cast<const mechanics::GunScene*>(rig.game().scenes.current());
    return scene ? &scene->state() : nullptr;
}

Auditor::Auditor(Rig& rig) : rig_(rig) {
    openBooks();
}

void Auditor::openBooks() {
    for (const ItemRecord* ammo : items::getItemAmmo()) {
        if (ammo->isBaseAmmo()) owned_[ammo->ItemId] = rig_.db().getHeldAmmo(ammo->ItemId);
    }
    for (const BuyHistoryRow& row : rig_.db().getItemAmmo()) lastPurchase_ = std::max(lastPurchase_, row.id);
}

void Auditor::setStock(const std::string& ammoId, int count) {
    checkStore();
    rig_.db().setAmmo(ammoId, count);
    owned_[ammoId] = count;
}

int Auditor::shotsFrom(const std::string& gunId) {
    listen();
    return shotsByGun_[gunId];
}

void Auditor::listen() {
    for (; soundsHeard_ < rig_.audio.played.size(); ++soundsHeard_) {
        const std::filesystem::path& file = rig_.audio.played[soundsHeard_].file;
        const std::string stem = file.stem();
        if (stem == "gl_fire") --owned_[items::grenadeAmmoId];
        if (stem != "fire" && stem != "fire_silence") continue;
        const GunRecord& gun = *guns::getGun(file.parent_path().filename().string());
        if (armoury::definitionOf(gun.GunId).spendsStock) --owned_[gun.ItemId];
        ++shotsByGun_[gun.GunId];
        ++shots_;
    }
}

// A restore brings stocks of its own.
void Auditor::readPurchases() {
    const bool isRestored = rig_.db().getConfig().repair_flag == RepairFlag::restored;
    if (std::exchange(isRestored_, isRestored) != isRestored) return openBooks();

    const int known = lastPurchase_;
    for (const BuyHistoryRow& row : rig_.db().getItemAmmo()) {
        if (row.id <= known) break;
        const ItemRecord& item = *items::getItem(row.item_id);
        owned_[item.stockId()] += item.BoxNum;
        lastPurchase_ = std::max(lastPurchase_, row.id);
    }
}

void Auditor::checkHeld(const std::string& ammoId, int held) {
    held_.insert(ammoId);
    ASSERT_GE(held, 0) << ammoId;
    if (isHeldUnlimited(held) || held == owned_[ammoId]) return;
    readPurchases();
    ASSERT_EQ(held, owned_[ammoId]) << "Rounds of " << ammoId << " came or went without a purchase or a shot";
}

void Auditor::checkGun() {
    listen();
    held_.clear();
    if (const GunState* state = gunOnScreen(rig_)) checkGunScreen(*state);
    if (rig_.game().page == Page::range) held_.insert(gun_->ItemId);
}

void Auditor::checkGunScreen(const GunState& state) {
    gun_ = &state._gun_info;
    checkHeld(gun_->ItemId, state.StockAmmo);
    if (state.StockAmmoGl) checkHeld(items::grenadeAmmoId, *state.StockAmmoGl);

    const bool chambered = state._is_ammo_loaded && gun_->roundIcons == RoundIcons::chamberAndMagazine;
    ASSERT_GE(state._magazine_ammo_num, 0);
    ASSERT_LE(state._magazine_ammo_num, gun_->DefaultMagazineNum);
    // A belt comes from outside the stock.
    if (!armoury::definitionOf(gun_->GunId).spendsStock) return;
    ASSERT_LE(state._magazine_ammo_num + chambered, state.StockAmmo) << "The gun holds more than is owned";
}

// The range is judged by what its read-out tells the player.
void Auditor::checkRange() {
    const Node stock = rig_.game().stage.root().find("info_ammo_num");
    if (stock.text() == stockText(heldUnlimitedStock)) return;
    const int held = std::stoi(stock.text().substr(2));
    checkHeld(gun_->ItemId, held);

    const auto inGun = std::ranges::count_if(stock.parent().children(), [](const Node& icon) {
        return icon.visible() && icon.imagePath().find("info_ammo_") != std::string::npos &&
               !icon.imagePath().ends_with("_none.png");
    });
    if (armoury::definitionOf(gun_->GunId).spendsStock) {
        ASSERT_LE(inGun, held) << "The gun holds more than is owned";
    }
}

void Auditor::checkStore() {
    checkGun();
    readPurchases();
    if (rig_.game().page == Page::range) checkRange();

    const Db& db = rig_.db();
    ASSERT_GE(db.getPoint().point, 0);
    ASSERT_GE(db.getPlayPoint().point, 0);
    for (const AmmoRow& row : db.getAmmo()) {
        ASSERT_GE(row.num, 0) << row.item_id;
        if (row.isUnlimited || held_.contains(row.item_id)) continue;
        ASSERT_EQ(row.num, owned_[row.item_id]) << "The store has lost count of " << row.item_id;
    }
}

}  // namespace kestan2
