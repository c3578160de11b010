// The tables refer to each other by id and are edited by hand, so these checks run over every entry.

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

#include "catalogue/bonus.h"
#include "catalogue/guns.h"
#include "catalogue/infos.h"
#include "catalogue/items.h"
#include "catalogue/lottery.h"
#include "catalogue/pricing.h"
#include "catalogue/slots.h"

namespace kestan2 {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;

TEST(GunTable, EveryGunHasItsOwnIdAndABaseAmmunition) {
    std::set<std::string> ids;
    for (const GunRecord& gun : guns::getGunList()) {
        SCOPED_TRACE(gun.GunId);
        ids.insert(gun.GunId);
        const ItemRecord* ammo = items::getItem(gun.ItemId);
        ASSERT_NE(ammo, nullptr);
        EXPECT_TRUE(ammo->isBaseAmmo());
        EXPECT_TRUE(gun.FrSingle || gun.FrBurst || gun.FrFull);
        EXPECT_LT(gun.RecoilY, 160) << "its recoil bar would have no length";
        EXPECT_TRUE(!gun.Shooting || gun.Range >= 30) << "it would reach no target";
    }
    EXPECT_EQ(ids.size(), 49U);
    EXPECT_EQ(guns::getGunList().size(), 49U);
}

TEST(GunTable, EveryLockCanBeOpened) {
    for (const GunRecord& gun : guns::getGunList()) {
        if (!gun.Locked) continue;
        SCOPED_TRACE(gun.GunId);
        if (guns::unlockCondition(gun) == UnlockCondition::dailyBonus) {
            EXPECT_THAT(bonus::getBonusList(),
                        testing::Contains(testing::Field(&BonusRecord::ItemID, gun.GunId)));
        } else if (guns::unlockCondition(gun) == UnlockCondition::rangeTargets) {
            const GunRecord* key = guns::getGun(gun.TargetGunId);
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(guns::getLockedGun(key->GunId), &gun) << "a gun unlocks only one other";
            EXPECT_LT(key, &gun) << "locks that point backwards cannot form a ring";
            EXPECT_TRUE(key->Shooting);
        }
    }
}

TEST(ItemTable, EveryItemHasItsOwnIdBothSummariesAndBothPrices) {
    for (const ItemRecord& item : items::getItemList()) {
        SCOPED_TRACE(item.ItemId);
        EXPECT_EQ(items::getItem(item.ItemId), &item);
        EXPECT_FALSE(item.ItemName.empty() || item.SummaryEN.empty() || item.SummaryJP.empty());
        EXPECT_GT(item.Amount, 0);
        EXPECT_EQ(item.Pamount > 0, !item.grantsUnlimited);
        if (item.isBaseAmmo()) {
            EXPECT_GT(item.InitBoxNum, 0);
            EXPECT_NE(items::getItem(items::unlimitedId(item.ItemId)), nullptr);
        }
    }
}

TEST(ItemTable, EveryPartFitsASlotOfItsGun) {
    for (const ItemRecord& part : items::getItemList()) {
        if (part.AmmoFlag) continue;
        SCOPED_TRACE(part.ItemId);
        EXPECT_NE(guns::getGun(part.MatchGunID), nullptr);
        EXPECT_TRUE(std::regex_match(part.ItemId, std::regex(".*[a-z][0-9]{2}")));
        EXPECT_NE(part.isSet(), items::getSlot(part.PartsCategory) != nullptr);
        EXPECT_THAT(part.CustomCategory,
                    AnyOf("receiver", "grip", "stock", "magazine", "option", "gl", "sd", "bipod", "etc"));
        EXPECT_THAT((std::vector{part.Accuracy, part.Stable}), testing::Each(AllOf(Ge(0), Le(1))));
        if (part.PartsCategory == "module_upper_b" || part.PartsCategory == "module_upper_c") {
            EXPECT_GE(part.ZoomPer, 1);
        }
    }
}

TEST(ItemTable, APartSpeaksOfALauncherOnlyWhereItsGunSellsOne) {
    std::set<std::string> sellLaunchers;
    for (const ItemRecord& part : items::getItemList()) {
        if (part.CustomCategory == "gl") sellLaunchers.insert(part.MatchGunID);
    }
    for (const ItemRecord& part : items::getItemList()) {
        if (part.AmmoFlag || part.CustomCategory == "gl") continue;
        if (part.SummaryEN.find("launcher") == std::string::npos) continue;
        EXPECT_TRUE(sellLaunchers.contains(part.MatchGunID)) << part.ItemId << ": " << part.SummaryEN;
    }
}

TEST(ItemTable, ASetHoldsSingleParts) {
    for (const ItemRecord& set : items::getItemList()) {
        if (!set.isSet()) continue;
        SCOPED_TRACE(set.ItemId);
        const std::vector<const ItemRecord*> members = items::members(set);
        EXPECT_EQ(std::set(members.begin(), members.end()).size(), set.PackItemID.size());
        for (const ItemRecord* member : members) EXPECT_FALSE(member->isSet());
        EXPECT_EQ(items::chargedPrice(set, [](const std::string&) { return false; }),
                  (Price{set.Amount, set.Pamount}));
    }
}

TEST(ItemTable, SummariesStayAboveWhatTheDetailScreenShowsBelowThem) {
    for (const ItemRecord& item : items::getItemList()) {
        for (const Language language : {Language::en, Language::ja}) {
            EXPECT_LT(std::ranges::count(items::getText(item, language), '\n'), item.isSet() ? 3 : 4)
                << item.ItemId;
        }
    }
}

TEST(GiftTables, NameOnlyWhatTheCataloguesHold) {
    int points = 0;
    for (const BonusRecord& day : bonus::getBonusList()) {
        SCOPED_TRACE(day.BonusId);
        points += day.pp;
        if (day.BonusType == BonusKind::gun) {
            ASSERT_NE(guns::getGun(day.ItemID), nullptr);
            EXPECT_TRUE(guns::getGun(day.ItemID)->Locked);
        } else if (day.BonusType == BonusKind::item) {
            ASSERT_NE(items::getItem(day.ItemID), nullptr);
            EXPECT_EQ("guns_images/" + day.Img, items::largePicture(*items::getItem(day.ItemID)));
        }
    }
    EXPECT_EQ(points, 5100);
    EXPECT_EQ(bonus::getBonus("030"), &bonus::getBonusList().back());

    for (const GachaRecord& machine : items::getGachaList()) {
        for (const GachaItemRecord* prize : items::getGachaItems(machine.GachaID)) {
            EXPECT_NE(items::getItem(prize->ItemId), nullptr) << prize->ItemId;
        }
    }
}

TEST(News, CountsDownFromTheNewest) {
    int expected = infos::getNewInfo().InfoId;
    for (const InfoRecord& info : infos::getInfos()) {
        EXPECT_EQ(info.InfoId, expected--);
        EXPECT_TRUE(info.bodyEN.ends_with('\n'));
    }
    EXPECT_EQ(expected, 0);
}

}  // namespace
}  // namespace kestan2
