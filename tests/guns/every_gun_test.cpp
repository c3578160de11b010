#include <algorithm>

#include "catalogue/items.h"
#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "support/shooter.h"

// What every enabled gun must pass. A new gun needs tests of its own only for what is new in it.
namespace kestan2 {
namespace {

std::vector<std::string> enabledGuns() {
    std::vector<std::string> ids;
    for (const GunRecord& gun : guns::getGunList()) {
        if (gun.enabled) ids.push_back(gun.GunId);
    }
    return ids;
}

struct EveryGun : testing::TestWithParam<std::string> {
    const GunRecord& gun = *guns::getGun(GetParam());
    Rig rig;

    std::vector<const ItemRecord*> parts() const {
        std::vector<const ItemRecord*> found;
        for (const ItemRecord& item : items::getItemList()) {
            if (item.MatchGunID == gun.GunId && !item.isSet()) found.push_back(&item);
        }
        return found;
    }
};

TEST_P(EveryGun, TheHelpGuideAloneLeadsThroughFiringEmptyAndReloading) {
    const int stock = rig.db().getStockAmmo(gun.ItemId);
    Shooter shooter(rig, gun.GunId);
    rig.tap("menu_help_false");

    for (int step = 0; step < 3 * gun.DefaultMagazineNum + 12 && shooter.shots() <= gun.DefaultMagazineNum;
         ++step) {
        shooter.followGuide();
    }
    rig.run(1s);
    ASSERT_GT(shooter.shots(), gun.DefaultMagazineNum);

    rig.quit();
    rig.launch();
    EXPECT_EQ(rig.db().getStockAmmo(gun.ItemId), stock - shooter.shots());
}

TEST_P(EveryGun, EachOfItsPartsShowsOnIt) {
    const auto& drawn = armoury::definitionOf(gun.GunId).parts;
    EXPECT_GE(std::ranges::count(parts(), false, &ItemRecord::NoSell), 6);

    // The parts pile up, so that each also meets a suppressor, a railed frame and the like. The rig reports
    // any picture or sound that is missing.
    for (int round = 0; round < 2; ++round) {
        for (const ItemRecord* item : parts()) {
            ASSERT_THAT(drawn, testing::Contains(item->PartsCategory));
            fitItem(rig.db(), item->ItemId);
            rig.open(Page::gunmain, {.gun_id = gun.GunId});
            const Node part = rig.game().stage.root().find("Gun").find(item->PartsCategory);
            EXPECT_THAT(part.imagePath(), testing::HasSubstr("/items/" + item->ItemId));
            EXPECT_GT(part.size().x, 2) << item->ItemId << " is blank";
            EXPECT_TRUE(rig.game().stage.picture(items::largePicture(*item)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Guns, EveryGun, testing::ValuesIn(enabledGuns()),
                         [](const auto& gun) { return gun.param; });

}  // namespace
}  // namespace kestan2
