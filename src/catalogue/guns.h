#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestan2 {

// What the row of round icons shows.
enum class RoundIcons { chamberAndMagazine, magazineOnly, hidden };

// What the footer writes after the round icons.
enum class StockCaption { count, alwaysUnlimited, none };

enum class UnlockCondition { rangeTargets, onlineWins, dailyBonus };

// The footer's Japanese words for the positions of the safety and the selector.
struct ModeTexts {
    std::string safe = "セイフティがかかっています";
    std::string full = "フルオートショット";
    std::string burst = "バーストショット";
    std::string single = "シングルショット";
};

// A further image of the parts of one slot, which only some guns draw.
struct ExtraPiece {
    std::string category;
    std::string suffix;
};

// A gun as the lists, the overlay and the range know it. The defaults are those of a self-loading pistol.
struct GunRecord {
    bool NewFlag = false;
    std::string GunId;
    std::string GunName;
    std::string AmmoName;  // That of its ammunition, unless it names its own.
    std::string ItemId;    // Its ammunition.
    int DefaultMagazineNum = 1;
    bool Adjust = false;  // Its rail modules can be moved.
    int PPPer = 3;
    bool Shooting = true;  // It may go to the range.
    int RecoilDeg = 5;
    double RecoilX = 25;  // Pixels.
    double RecoilY = 100;
    bool FrSingle = true;
    bool FrBurst = false;
    bool FrFull = false;
    double Range = 50;   // Metres.
    double Speed = 365;  // Metres a second.
    double Accuracy = 0.8;
    bool isLoad = true;  // It chambers the next round by itself.
    // Locked on a new installation. Whether it has been unlocked since is for the store to say.
    bool Locked = false;
    std::string TargetGunId;
    int TargetNor = 0;
    int TargetSpl = 0;
    int RangeWinNum = 0;
    int RoundPer = 50;      // Milliseconds.
    int RoundNum = 1;       // Pellets.
    int ReloadSpeed = 800;  // Milliseconds.
    bool GameCenter = false;

    bool hasShop = true;
    // Its shop sells 40 mm grenades and its footer counts them.
    bool listsGrenades = false;
    RoundIcons roundIcons = RoundIcons::chamberAndMagazine;
    StockCaption stockCaption = StockCaption::count;
    // Its rounds come from outside the player's stock, such as off a belt, so that it reads unlimited and
    // shooting it spends none.
    bool fedFromOutside() const { return stockCaption == StockCaption::alwaysUnlimited; }
    // The footer reads "safe" whenever the selector has no mode, whatever the safety says.
    bool safeWithoutSelector = false;
    ModeTexts modeTextsJP;
    // The magnification of its own sight, until a part with `replacesFixedOptic` is fitted.
    double fixedOpticZoom = 1;
    // Above 0, the steadiness of a bipod that is part of the gun. It holds whatever is fitted.
    double fixedBipod = 0;
    std::vector<ExtraPiece> extraPieces;
};

namespace guns {

// In the order of the gun list. Entries live as long as the program.
const std::vector<GunRecord>& getGunList();
const GunRecord* getGun(std::string_view gunId);
// Stands in for an opponent's gun that this catalogue lacks.
const GunRecord& fallbackGun();

// The gun that a good offline round with `gunId` unlocks.
const GunRecord* getLockedGun(std::string_view gunId);
// The guns that so many wins unlock, those already unlocked included.
std::vector<const GunRecord*> getLockedGunOnline(int wins);
UnlockCondition unlockCondition(const GunRecord& gun);

// "COLT M1911 / .45ACP".
std::string title(const GunRecord& gun);

}  // namespace guns
}  // namespace kestan2
