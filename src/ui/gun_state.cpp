#include "ui/gun_state.h"

#include "catalogue/items.h"
#include "store/db.h"

namespace kestan2 {

bool saveStocks(Db& db, const GunState& gun) {
    return db.transaction([&] {
        db.setAmmo(gun._gun_info.ItemId, gun.StockAmmo);
        if (gun.StockAmmoGl) db.setAmmo(items::grenadeAmmoId, *gun.StockAmmoGl);
    });
}

}  // namespace kestan2
