#include <algorithm>
#include <iterator>

#include "catalogue/items.h"
#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "support/shooter.h"

// What every gun must pass. A new gun needs tests of its own only for what is new in it.
namespace kestan2 {
namespace {

std::vector<std::string> everyGun() {
    std::vector<std::string> ids;
    for (const GunRecord& gun : guns::getGunList()) ids.push_back(gun.GunId);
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

    // What so many shots take from the stock: nothing on a gun fed from elsewhere.
    int spentBy(int shots) const { return armoury::definitionOf(gun.GunId).spendsStock ? shots : 0; }

    // Everywhere that its help guide can point.
    std::vector<mechanics::Help::Row> guideRows() const {
        std::vector<mechanics::Help::Row> rows;
        for (const auto& mechanism : armoury::definitionOf(gun.GunId).mechanisms) {
            if (const auto* help = std::get_if<mechanics::Help>(&mechanism)) {
                std::ranges::copy_if(help->rows, std::back_inserter(rows),
                                     [](const auto& row) { return row.at || row.onHandle; });
            }
        }
        return rows;
    }

    std::vector<Vec2> controls() const {
        std::vector<Vec2> spots;
        for (const auto& row : guideRows()) {
            if (row.at) spots.push_back(*row.at + armoury::definitionOf(gun.GunId).offset);
        }
        return spots;
    }
};

TEST_P(EveryGun, TheHelpGuideAloneLeadsThroughFiringEmptyAndReloading) {
    const int stock = rig.db().getStockAmmo(gun.ItemId);
    Shooter shooter(rig, gun.GunId);
    rig.tap("menu_help_false");

    // A bolt worked by hand takes five gestures a shot: lift, draw, push, turn down and fire.
    for (int step = 0; step < 5 * gun.DefaultMagazineNum + 12 && shooter.shots() <= gun.DefaultMagazineNum;
         ++step) {
        shooter.followGuide();
    }
    rig.run(1s);
    ASSERT_GT(shooter.shots(), gun.DefaultMagazineNum);

    rig.quit();
    rig.launch();
    EXPECT_EQ(rig.db().getStockAmmo(gun.ItemId), stock - spentBy(shooter.shots()));
}

TEST_P(EveryGun, FumblingNeitherMakesRoundsNorLeavesItStuck) {
    const int stock = 3 * gun.DefaultMagazineNum + 20;
    rig.db().setAmmo(gun.ItemId, stock);
    Shooter shooter(rig, gun.GunId);
    const GunState& state = shooter.state();
    const std::vector<Vec2> spots = controls();
    Random random(7);

    for (int gesture = 0; gesture < 400; ++gesture) {
        const Vec2 at = spots[static_cast<std::size_t>(random.between(0, std::ssize(spots) - 1))];
        const Vec2 moves[] = {{}, {random.between(-40, 220), 0}, {0, random.between(-30, 30)}};
        rig.pull(at, at + moves[random.between(0, 2)], random.between(1, 20));
        random.between(0, 9) == 0 ? rig.send(SystemEvent::focusLost) : rig.release();
        rig.run(Millis(random.between(0, 1) * random.between(0, 400)));
        // A control that has moved away leaves the finger on the backdrop, which pans.
        rig.shown("Gun").parent().moveTo(gunBoxHome);

        ASSERT_EQ(state.StockAmmo, stock - spentBy(shooter.shots()));
        ASSERT_LE(state._magazine_ammo_num, std::min(state.StockAmmo, gun.DefaultMagazineNum));
        ASSERT_TRUE(state._is_slide_return || !state._is_ammo_loaded);
        if (state.StockAmmo < gun.DefaultMagazineNum + 10) break;
    }

    rig.run(6s);
    const int shots = shooter.shots();
    rig.tap("menu_help_false");
    for (int step = 0; step < 12 && shooter.shots() == shots; ++step) shooter.followGuide();
    EXPECT_GT(shooter.shots(), shots);
}

// Wherever a test follows the guide, the shooter also checks that the point lies on the control that the
// guide names; here, that each place names one that the gun has, and that no button of the screen covers it.
TEST_P(EveryGun, TheHelpGuideNamesAControlOfTheGunAtEachPoint) {
    const Shooter shooter(rig, gun.GunId);
    const Vec2 offset = armoury::definitionOf(gun.GunId).offset;
    for (const auto& row : guideRows()) {
        const auto& parts = armoury::definitionOf(gun.GunId).parts;
        EXPECT_TRUE(std::ranges::any_of(parts,
                                        [&](const std::string& part) {
                                            return part == row.control || part.starts_with(row.control + "_");
                                        }))
            << "no part named \"" << row.control << "\"";
        if (!row.at) continue;
        const Vec2 spot = *row.at + offset;
        const std::string touched = rig.game().stage.listenersAt(spot).front().id();
        EXPECT_TRUE(touched == "background" || shooter.part(touched)) << touched << " at " << spot.x;
    }
}

// The catalogue says it for the footer and the range, the definition for the gun's own screen.
TEST_P(EveryGun, ItSpendsStockWhereverItCountsIt) {
    EXPECT_EQ(armoury::definitionOf(gun.GunId).spendsStock, gun.stockCaption == StockCaption::count);
}

TEST_P(EveryGun, ADragThatBeginsOnAPartThatDoesNothingLeavesTheViewWhereItIs) {
    const Shooter shooter(rig, gun.GunId);
    const Node box = rig.shown("Gun").parent();
    for (const std::string& name : armoury::definitionOf(gun.GunId).idle) {
        const Vec2 at = rig.shown("Gun").find(name).bounds().centre();
        rig.drag(at, at + Vec2{120, 60}, 6);
        EXPECT_EQ(box.position(), gunBoxHome) << name;
    }
}

TEST_P(EveryGun, EachOfItsPartsShowsOnIt) {
    const auto& drawn = armoury::definitionOf(gun.GunId).parts;
    if (gun.hasShop) {
        EXPECT_GE(std::ranges::count(parts(), false, &ItemRecord::NoSell), 6);
    }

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

INSTANTIATE_TEST_SUITE_P(Guns, EveryGun, testing::ValuesIn(everyGun()),
                         [](const auto& gun) { return gun.param; });

}  // namespace
}  // namespace kestan2
