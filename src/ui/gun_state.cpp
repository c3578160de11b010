#include "ui/gun_state.h"

#include "catalogue/items.h"
#include "store/db.h"
#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2 {

bool saveStocks(Db& db, const GunState& gun) {
    return db.transaction([&] {
        db.setAmmo(gun._gun_info.ItemId, gun.StockAmmo);
        if (gun.StockAmmoGl) db.setAmmo(items::grenadeAmmoId, *gun.StockAmmoGl);
    });
}

void tellStockNotStored(Game& game) {
    // It lies on the stage itself, above the next scene or panel.
    showNotStored(game, game.stage.root(),
                  {"The rounds left could not be saved. The count is as it was.",
                   "残弾数を保存できませんでした。弾数は元のままです"});
}

}  // namespace kestan2
