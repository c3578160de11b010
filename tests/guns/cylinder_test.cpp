#include "support/shooter.h"

// A revolver's cylinder takes what the stock allows, and no more.
namespace kestan2 {
namespace {

struct Reload {
    int stock;
    // Rounds in the cylinder at the start, and after five pulls and a reload.
    int atStart;
    int afterReload;
};

struct CylinderReload : testing::TestWithParam<Reload> {};

TEST_P(CylinderReload, FillsTheSmallerOfFiveAndTheStock) {
    const Reload& reload = GetParam();
    Rig rig;
    rig.db().setAmmo("50ae", reload.stock);
    Shooter shooter(rig, "m500");
    const GunState& state = shooter.state();
    EXPECT_EQ(state._magazine_ammo_num, reload.atStart);

    for (int pull = 0; pull < 5; ++pull) shooter.fire();
    shooter.drag("magazinecatch", {-24, 0});
    shooter.tap("ejector");
    rig.run(600ms);
    shooter.tap("cylinder");
    shooter.drag("cylinder", {0, -24});

    EXPECT_EQ(shooter.shots(), reload.atStart);
    EXPECT_EQ(state.StockAmmo, reload.stock - reload.atStart);
    EXPECT_EQ(state._magazine_ammo_num, reload.afterReload);
    EXPECT_EQ(state._is_ammo_loaded, reload.afterReload > 0);
}

INSTANTIATE_TEST_SUITE_P(Stocks, CylinderReload,
                         testing::Values(Reload{12, 5, 5}, Reload{7, 5, 2}, Reload{3, 3, 0},
                                         Reload{0, 0, 0}));

}  // namespace
}  // namespace kestan2
