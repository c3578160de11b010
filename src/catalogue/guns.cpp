#include "catalogue/guns.h"

#include "catalogue/lookup.h"

namespace kestan2::guns {

const GunRecord* getGun(std::string_view gunId) {
    return lookup::first(getGunList(), &GunRecord::GunId, gunId);
}

const GunRecord& fallbackGun() {
    return *getGun("m4a1");
}

const GunRecord* getLockedGun(std::string_view gunId) {
    return gunId.empty() ? nullptr : lookup::first(getGunList(), &GunRecord::TargetGunId, gunId);
}

std::vector<const GunRecord*> getLockedGunOnline(int wins) {
    return lookup::all(getGunList(), [wins](const GunRecord& gun) {
        return gun.Locked && gun.RangeWinNum > 0 && gun.RangeWinNum <= wins;
    });
}

UnlockCondition unlockCondition(const GunRecord& gun) {
    const bool needsTargets = gun.TargetNor > 0 || gun.TargetSpl > 0;
    const bool needsWins = gun.RangeWinNum > 0;
    if (needsTargets == needsWins) return UnlockCondition::dailyBonus;
    return needsTargets ? UnlockCondition::rangeTargets : UnlockCondition::onlineWins;
}

std::string title(const GunRecord& gun) {
    return gun.GunName + " / " + gun.AmmoName;
}

}  // namespace kestan2::guns
