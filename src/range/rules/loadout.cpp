#include "range/rules/loadout.h"

#include <algorithm>

#include "catalogue/items.h"

namespace kestan2::range {

Loadout loadoutOf(const GunRecord& gun, const std::vector<std::string>& fittedItemIds) {
    const ItemRecord* optic = nullptr;
    bool hasFixedOptic = true;
    bool isSilencer = false;
    double magnifier = 1, bipod = 0;
    for (const std::string& id : fittedItemIds) {
        const ItemRecord* item = items::getItem(id);
        if (!item) continue;
        if (item->replacesFixedOptic) hasFixedOptic = false;
        if (item->PartsCategory == "module_upper_b") optic = item;
        if (item->PartsCategory == "module_upper_c") magnifier = item->ZoomPer;
        if (item->PartsCategory == "muzzle") isSilencer = item->Silent;
        if (item->PartsCategory == "bipod") bipod = std::max(item->Stable, 0.0);
    }

    const std::string ownSight = hasFixedOptic ? "reticle" : "reticle2";
    const double ownZoom = hasFixedOptic ? gun.fixedOpticZoom : 1;
    return {.gun = gun,
            .reticle =
                "guns_images/" + gun.GunId + "/" + (optic ? "items/" + optic->ItemId + "_reticle" : ownSight),
            .zoomScale = static_cast<float>((optic ? optic->ZoomPer : ownZoom) * magnifier),
            .isSilencer = isSilencer,
            .isBipod = static_cast<float>(gun.fixedBipod > 0 ? gun.fixedBipod : bipod)};
}

}  // namespace kestan2::range
