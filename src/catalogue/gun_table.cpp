#include "catalogue/guns.h"
#include "catalogue/items.h"

namespace kestan2::guns {
namespace {

// An offline round raises about 45 targets, one in five of them special, and a gun with less than 200 m of
// range reaches little more than half of them. The unlock conditions ask for well under that.
std::vector<GunRecord> gunTable() {  // NOLINT(readability-function-size)
    // clang-format off
    return {
        // Page 1
        {.GunId = "m1911", .GunName = "COLT M1911", .ItemId = "45acp", .DefaultMagazineNum = 7,
         .RecoilX = 30, .RecoilY = 120, .Speed = 264, .Accuracy = 0.75, .GameCenter = true},
        {.GunId = "m9", .GunName = "BERETTA M9", .ItemId = "919parabellum", .DefaultMagazineNum = 15,
         .GameCenter = true},
        {.GunId = "m93r", .GunName = "BERETTA M93R", .ItemId = "919parabellum", .DefaultMagazineNum = 20,
         .PPPer = 1, .FrBurst = true, .Speed = 372, .Accuracy = 0.7, .RoundPer = 40},
        {.GunId = "px4", .GunName = "BERETTA Px4 Storm", .ItemId = "919parabellum", .DefaultMagazineNum = 17},

        // Page 2
        {.GunId = "g17", .GunName = "GLOCK 17", .ItemId = "919parabellum", .DefaultMagazineNum = 17,
         .RecoilX = 24, .RecoilY = 96, .Speed = 375, .GameCenter = true,
         .extraPieces = {{"trigger", "_on"}}},
        {.GunId = "g18c", .GunName = "GLOCK 18C", .ItemId = "919parabellum", .DefaultMagazineNum = 17,
         .PPPer = 1, .RecoilX = 26, .RecoilY = 90, .FrFull = true, .Speed = 375, .Accuracy = 0.7,
         .RoundPer = 35, .extraPieces = {{"trigger", "_on"}}},
        {.GunId = "g26", .GunName = "GLOCK 26", .ItemId = "919parabellum", .DefaultMagazineNum = 10,
         .RecoilX = 28, .RecoilY = 112, .Range = 40, .Speed = 350, .Accuracy = 0.72},
        {.GunId = "57", .GunName = "FN Five-seveN", .ItemId = "5728", .DefaultMagazineNum = 20,
         .RecoilX = 18, .RecoilY = 76, .Speed = 650, .Accuracy = 0.83},

        // Page 3
        {.GunId = "hipower", .GunName = "BROWNING Hi-Power", .ItemId = "919parabellum",
         .DefaultMagazineNum = 13, .RecoilY = 102, .Speed = 350, .Accuracy = 0.78},
        {.GunId = "usp", .GunName = "H&K USP", .ItemId = "45acp", .DefaultMagazineNum = 12, .RecoilX = 27,
         .RecoilY = 108, .Speed = 270, .Accuracy = 0.83, .Locked = true, .TargetGunId = "g17",
         .TargetNor = 8, .TargetSpl = 1},
        {.GunId = "ppk", .GunName = "WALTHER PPK", .ItemId = "919parabellum", .DefaultMagazineNum = 7,
         .RecoilX = 28, .RecoilY = 110, .Range = 30, .Speed = 300, .Accuracy = 0.7},
        {.GunId = "p226", .GunName = "SIG SAUER P226", .ItemId = "919parabellum", .DefaultMagazineNum = 15,
         .RecoilX = 24, .RecoilY = 96, .Speed = 360, .Accuracy = 0.84,
         .extraPieces = {{"grip", "_cover"}}},

        // Page 4
        {.GunId = "p99", .GunName = "WALTHER P99", .ItemId = "919parabellum", .DefaultMagazineNum = 15,
         .RecoilY = 102, .Speed = 360, .Accuracy = 0.79},
        {.GunId = "deserteagle", .GunName = "DESERT EAGLE", .ItemId = "50ae", .DefaultMagazineNum = 7,
         .RecoilX = 45, .RecoilY = 148, .Range = 80, .Speed = 470, .Accuracy = 0.76, .Locked = true,
         .TargetGunId = "m1911", .TargetNor = 10, .TargetSpl = 1, .RoundPer = 120, .ReloadSpeed = 1000,
         .GameCenter = true},
        {.GunId = "m500", .GunName = "S&W M500", .ItemId = "50ae", .DefaultMagazineNum = 5, .RecoilX = 50,
         .RecoilY = 156, .Range = 100, .Speed = 550, .Locked = true, .TargetGunId = "deserteagle",
         .TargetNor = 10, .TargetSpl = 2, .RoundPer = 200, .ReloadSpeed = 2500,
         .roundIcons = RoundIcons::magazineOnly},
        {.GunId = "derringer", .GunName = "DOUBLE DERRINGER", .ItemId = "45acp", .DefaultMagazineNum = 2,
         .RecoilX = 40, .RecoilY = 145, .Range = 30, .Speed = 210, .Accuracy = 0.55,
         .isLoad = false, .ReloadSpeed = 2000, .roundIcons = RoundIcons::magazineOnly},

        // Page 5
        {.GunId = "m4a1", .GunName = "COLT M4A1", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 15, .RecoilY = 60, .FrFull = true, .Range = 500,
         .Speed = 884, .Accuracy = 0.86, .RoundPer = 55, .ReloadSpeed = 1500, .GameCenter = true,
         .listsGrenades = true, .extraPieces = {{"slidestop", "_on"}}},
        {.GunId = "m16a4", .GunName = "COLT M16A4", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 13, .RecoilY = 54, .FrBurst = true, .Range = 550,
         .Speed = 948, .Accuracy = 0.89, .RoundPer = 60, .ReloadSpeed = 1500, .GameCenter = true},
        {.GunId = "hk416", .GunName = "H&K HK416", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 14, .RecoilY = 56, .FrFull = true, .Range = 450,
         .Speed = 880, .Accuracy = 0.88, .Locked = true, .RangeWinNum = 3, .RoundPer = 55,
         .ReloadSpeed = 1500},
        {.GunId = "scarl", .GunName = "FN SCAR-L", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 13, .RecoilY = 52, .FrFull = true, .Range = 500,
         .Speed = 870, .Accuracy = 0.88, .Locked = true, .TargetGunId = "m4a1", .TargetNor = 15,
         .TargetSpl = 2, .RoundPer = 80, .ReloadSpeed = 1500, .listsGrenades = true,
         .extraPieces = {{"gl", "_shadow"}}},

        // Page 6
        {.NewFlag = true, .GunId = "acr", .GunName = "REMINGTON ACR", .ItemId = "6843",
         .DefaultMagazineNum = 30, .Adjust = true, .PPPer = 1, .RecoilX = 17, .RecoilY = 66, .FrFull = true,
         .Range = 500, .Speed = 785, .Accuracy = 0.87, .RoundPer = 70, .ReloadSpeed = 1500},
        {.GunId = "ak47", .GunName = "AK-47", .ItemId = "76239", .DefaultMagazineNum = 30, .Adjust = true,
         .PPPer = 1, .RecoilX = 24, .RecoilY = 84, .FrFull = true, .Range = 350, .Speed = 715,
         .Accuracy = 0.76, .RoundPer = 85, .ReloadSpeed = 1700, .GameCenter = true},
        {.GunId = "ak102", .GunName = "AK-102", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 18, .RecoilY = 66, .FrFull = true, .Range = 400,
         .Speed = 850, .Accuracy = 0.81, .Locked = true, .TargetGunId = "ak47", .TargetNor = 15,
         .TargetSpl = 2, .RoundPer = 85, .ReloadSpeed = 1700},
        {.GunId = "89", .GunName = "HOWA TYPE 89", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 13, .RecoilY = 54, .FrBurst = true, .FrFull = true,
         .Range = 500, .Speed = 920, .Accuracy = 0.87, .RoundPer = 65, .ReloadSpeed = 1500,
         .modeTextsJP = {.safe = "アンゼン", .full = "レンパツ", .burst = "3", .single = "タンパツ"}},

        // Page 7
        {.GunId = "g36", .GunName = "H&K G36", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 14, .RecoilY = 56, .FrFull = true, .Range = 600,
         .Speed = 920, .Accuracy = 0.86, .RoundPer = 65, .ReloadSpeed = 1500,
         .fixedOpticZoom = 2},
        {.GunId = "xm8", .GunName = "H&K XM8", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 13, .RecoilY = 52, .FrFull = true, .Range = 500,
         .Speed = 880, .Accuracy = 0.87, .Locked = true, .TargetGunId = "g36", .TargetNor = 18,
         .TargetSpl = 3, .RoundPer = 65, .ReloadSpeed = 1500},
        {.GunId = "g3a3", .GunName = "H&K G3A3", .ItemId = "76251nato", .DefaultMagazineNum = 20,
         .Adjust = true, .PPPer = 1, .RecoilX = 27, .FrFull = true, .Range = 500, .Speed = 800,
         .Accuracy = 0.86, .RoundPer = 85, .ReloadSpeed = 1800},
        {.GunId = "m14", .GunName = "SPRINGFIELD M14", .ItemId = "76251nato", .DefaultMagazineNum = 20,
         .Adjust = true, .PPPer = 1, .RecoilX = 28, .RecoilY = 104, .FrFull = true, .Range = 460,
         .Speed = 850, .Accuracy = 0.88, .RoundPer = 70, .ReloadSpeed = 1800},

        // Page 8
        {.GunId = "aug", .GunName = "STEYR AUG", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 14, .RecoilY = 56, .FrFull = true, .Range = 500,
         .Speed = 940, .Accuracy = 0.87, .RoundPer = 70, .ReloadSpeed = 1800,
         .listsGrenades = true, .fixedOpticZoom = 2},
        {.GunId = "tar21", .GunName = "IWI TAR-21", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 15, .RecoilY = 58, .FrFull = true, .Range = 550,
         .Speed = 910, .Accuracy = 0.85, .RoundPer = 55, .ReloadSpeed = 1800},
        {.GunId = "famas", .GunName = "FAMAS F1", .ItemId = "55645nato", .DefaultMagazineNum = 25,
         .Adjust = true, .PPPer = 1, .RecoilX = 17, .RecoilY = 62, .FrBurst = true, .FrFull = true,
         .Range = 300, .Speed = 960, .Accuracy = 0.83, .RoundPer = 45, .ReloadSpeed = 1800,
         .safeWithoutSelector = true, .fixedBipod = 0.33},
        {.GunId = "f2000", .GunName = "FN F2000", .ItemId = "55645nato", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 14, .RecoilY = 56, .FrFull = true, .Range = 500,
         .Speed = 900, .Accuracy = 0.85, .RoundPer = 55, .ReloadSpeed = 1800},

        // Page 9
        {.GunId = "mp5a4", .GunName = "H&K MP5A4", .ItemId = "919parabellum", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 10, .RecoilY = 40, .FrBurst = true, .FrFull = true,
         .Range = 200, .Speed = 400, .Accuracy = 0.84, .RoundPer = 60, .ReloadSpeed = 1500,
         .GameCenter = true, .extraPieces = {{"handguard", "_light"}}},
        {.GunId = "mp7", .GunName = "H&K MP7", .ItemId = "4630", .DefaultMagazineNum = 40, .Adjust = true,
         .PPPer = 1, .RecoilX = 9, .RecoilY = 36, .FrFull = true, .Range = 200, .Speed = 735, .RoundPer = 48,
         .ReloadSpeed = 1100},
        {.GunId = "ump", .GunName = "H&K UMP45", .ItemId = "45acp", .DefaultMagazineNum = 25, .Adjust = true,
         .PPPer = 1, .RecoilX = 16, .RecoilY = 58, .FrFull = true, .Range = 100, .Speed = 285,
         .Accuracy = 0.79, .RoundPer = 85, .ReloadSpeed = 1400},
        {.GunId = "p90", .GunName = "FN P90", .ItemId = "5728", .DefaultMagazineNum = 50, .Adjust = true,
         .PPPer = 1, .RecoilX = 9, .RecoilY = 34, .FrFull = true, .Range = 200, .Speed = 715,
         .Accuracy = 0.81, .Locked = true, .TargetGunId = "mp5a4", .TargetNor = 18, .TargetSpl = 2,
         .RoundPer = 52, .ReloadSpeed = 2000,
         .extraPieces = {{"reciever_lower", "_cover"}, {"reciever_lower", "_cover2"}}},

        // Page 10
        {.GunId = "m24", .GunName = "REMINGTON M24", .ItemId = "76251nato", .DefaultMagazineNum = 5,
         .Adjust = true, .RecoilX = 26, .RecoilY = 116, .Range = 800, .Speed = 853, .Accuracy = 0.97,
         .isLoad = false, .RoundPer = 100, .ReloadSpeed = 2500, .GameCenter = true},
        {.GunId = "l96a1", .GunName = "AI L96A1", .ItemId = "76251nato", .DefaultMagazineNum = 10,
         .Adjust = true, .RecoilX = 24, .RecoilY = 110, .Range = 800, .Speed = 850, .Accuracy = 0.98,
         .isLoad = false, .RoundPer = 100, .ReloadSpeed = 1800},
        {.GunId = "svd", .GunName = "DRAGUNOV SVD", .ItemId = "76254r", .DefaultMagazineNum = 10,
         .Adjust = true, .RecoilX = 28, .RecoilY = 114, .Range = 800, .Speed = 830, .Accuracy = 0.92,
         .RoundPer = 120, .ReloadSpeed = 1800, .fixedOpticZoom = 4},
        {.GunId = "wa2000", .GunName = "WALTHER WA2000", .ItemId = "76251nato", .DefaultMagazineNum = 6,
         .Adjust = true, .RecoilX = 22, .Range = 700, .Speed = 800, .Accuracy = 0.97, .Locked = true,
         .RangeWinNum = 10, .RoundPer = 120, .ReloadSpeed = 2000, .fixedOpticZoom = 6, .fixedBipod = 0.33},

        // Page 11
        {.GunId = "m82", .GunName = "BARRETT M82", .ItemId = "12799", .DefaultMagazineNum = 10,
         .Adjust = true, .RecoilX = 45, .RecoilY = 152, .Range = 2000, .Speed = 853, .Accuracy = 0.93,
         .Locked = true, .TargetGunId = "m24", .TargetNor = 12, .TargetSpl = 2, .RoundPer = 250,
         .ReloadSpeed = 2500, .fixedBipod = 0.33},
        {.GunId = "m870", .GunName = "REMINGTON M870", .ItemId = "ss12", .DefaultMagazineNum = 7,
         .RecoilX = 38, .RecoilY = 140, .Speed = 400, .Accuracy = 0.5, .isLoad = false, .RoundPer = 100,
         .RoundNum = 9, .ReloadSpeed = 3000},
        {.GunId = "m3", .GunName = "BENELLI M3", .ItemId = "ss12", .DefaultMagazineNum = 7, .Adjust = true,
         .RecoilX = 36, .RecoilY = 132, .Speed = 400, .Accuracy = 0.52, .RoundPer = 150, .RoundNum = 9,
         .ReloadSpeed = 3000},
        {.GunId = "m2hb", .GunName = "BROWNING M2HB", .ItemId = "12799", .DefaultMagazineNum = 30,
         .Adjust = true, .PPPer = 1, .RecoilX = 30, .RecoilY = 90, .FrFull = true, .Range = 2000,
         .Speed = 890, .Accuracy = 0.78, .Locked = true, .RoundPer = 105, .ReloadSpeed = 4000,
         .hasShop = false, .stockCaption = StockCaption::alwaysUnlimited},

        // Page 12
        {.GunId = "rpg7", .GunName = "RPG-7", .ItemId = "pg7vl", .DefaultMagazineNum = 1, .Shooting = false,
         .RecoilX = 30, .RecoilY = 80, .Range = 330, .Speed = 295, .Accuracy = 0.6, .isLoad = false,
         .hasShop = false, .stockCaption = StockCaption::alwaysUnlimited},
        {.GunId = "m20", .GunName = "M20 SUPER BAZOOKA", .ItemId = "35rocket", .DefaultMagazineNum = 1,
         .Shooting = false, .RecoilX = 30, .RecoilY = 80, .Range = 270, .Speed = 104, .Accuracy = 0.55,
         .isLoad = false, .hasShop = false, .stockCaption = StockCaption::alwaysUnlimited},
        {.GunId = "m84", .GunName = "M84 STUN GRENADE", .AmmoName = "Flashbang", .ItemId = "40gl",
         .DefaultMagazineNum = 1, .Shooting = false, .Range = 30, .Speed = 15, .Accuracy = 0.5,
         .isLoad = false, .hasShop = false, .roundIcons = RoundIcons::hidden,
         .stockCaption = StockCaption::none},
        {.GunId = "smokegrenade", .GunName = "M18 SMOKE GRENADE", .AmmoName = "Smoke", .ItemId = "40gl",
         .DefaultMagazineNum = 1, .Shooting = false, .Range = 30, .Speed = 15, .Accuracy = 0.5,
         .isLoad = false, .hasShop = false, .roundIcons = RoundIcons::hidden,
         .stockCaption = StockCaption::none},

        // Page 13
        {.GunId = "m134", .GunName = "M134 MINI-GUN", .ItemId = "76251nato", .DefaultMagazineNum = 30,
         .PPPer = 1, .RecoilX = 18, .RecoilY = 50, .FrSingle = false, .FrFull = true, .Range = 1000,
         .Speed = 853, .Accuracy = 0.65, .Locked = true, .RoundPer = 10, .ReloadSpeed = 4000,
         .hasShop = false, .stockCaption = StockCaption::alwaysUnlimited},
    };
    // clang-format on
}

}  // namespace

const std::vector<GunRecord>& getGunList() {
    static const std::vector<GunRecord> list = [] {
        std::vector<GunRecord> table = gunTable();
        for (GunRecord& gun : table) {
            if (gun.AmmoName.empty()) gun.AmmoName = items::getItem(gun.ItemId)->ItemName;
        }
        return table;
    }();
    return list;
}

}  // namespace kestan2::guns
