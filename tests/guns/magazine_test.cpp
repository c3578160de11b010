#include <numeric>

#include "catalogue/guns.h"
#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "support/shooter.h"

// Magazines that come out of the gun: what the gun holds while one is out and on its way back.
namespace kestan2 {
namespace {

using namespace std::chrono_literals;

struct Change {
    std::string gun;
    // The parts that a finger releases it by.
    mechanics::Names releasedBy;
    // From the tap until it is seated.
    Millis seatedAfter;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.gun;
}

template <typename Leg, typename Mark>
Millis timeUntil(const std::vector<Leg>& legs, Mark seated) {
    Millis time{0};
    for (const Leg& leg : legs) {
        if (leg.mark == seated) return time;
        time += leg.time;
    }
    return time;
}

std::vector<Change> everyChange() {
    std::vector<Change> changes;
    for (const GunRecord& gun : guns::getGunList()) {
        for (const auto& mechanism : armoury::definitionOf(gun.GunId).mechanisms) {
            if (const auto* box = std::get_if<mechanics::BoxMagazine>(&mechanism)) {
                changes.push_back(
                    {gun.GunId, box->releasedBy, timeUntil(box->legs, mechanics::BoxMagazine::Mark::seated)});
            }
            if (const auto* top = std::get_if<mechanics::TopMagazine>(&mechanism)) {
                changes.push_back({gun.GunId,
                                   {top->catchPart},
                                   timeUntil(top->legs, mechanics::TopMagazine::Mark::seated)});
            }
        }
    }
    return changes;
}

struct MagazineChange : testing::TestWithParam<Change> {
    Rig rig;

    void release(const Shooter& shooter) {
        for (const std::string& name : GetParam().releasedBy) {
            const Node part = shooter.part(name);
            if (part && part.visible() && part.hearsTouches()) return rig.tap(shooter.spotOn(name));
        }
        FAIL() << "nothing releases the magazine";
    }
};

// The new magazine may already hold its rounds on its way in, and even show them, but the action feeds only
// from one that is seated. Fired late in the change, the chambered round is the only one that goes.
TEST_P(MagazineChange, TheGunFiresOnlyFromASeatedMagazine) {
    const Change& change = GetParam();
    Shooter shooter(rig, change.gun);
    // Whatever its action and safety want.
    rig.tap("menu_help_false");
    for (int step = 0; step < 8 && !shooter.state().readyToFire(); ++step) shooter.followGuide();
    ASSERT_TRUE(shooter.state().readyToFire());
    rig.tap("menu_help_true");
    const int before = shooter.shots();

    release(shooter);
    rig.run(change.seatedAfter - 400ms);
    const Vec2 trigger = shooter.spotOn("trigger");
    for (int pull = 0; pull < 2; ++pull) {
        rig.press(trigger);
        rig.run(80ms);
        rig.release();
        rig.run(60ms);
        EXPECT_EQ(shooter.state()._magazine_ammo_num, 0) << "not yet seated";
    }
    EXPECT_EQ(shooter.shots() - before, 1);

    rig.run(2s);
    EXPECT_GT(shooter.state()._magazine_ammo_num, 0);
}

INSTANTIATE_TEST_SUITE_P(Guns, MagazineChange, testing::ValuesIn(everyChange()),
                         [](const auto& change) { return change.param.gun; });

// The guns whose seated magazine has a look of its own for when it holds rounds.
std::vector<std::string> loadedLooks() {
    std::vector<std::string> guns;
    for (const GunRecord& gun : guns::getGunList()) {
        const mechanics::GunDefinition& definition = armoury::definitionOf(gun.GunId);
        const bool drawn = std::ranges::count(definition.parts, "magazine_ammo") > 0;
        for (const auto& mechanism : definition.mechanisms) {
            const auto* box = std::get_if<mechanics::BoxMagazine>(&mechanism);
            if (drawn && box && !box->keepsItsLook) guns.push_back(gun.GunId);
        }
    }
    return guns;
}

struct MagazineLook : testing::TestWithParam<std::string> {};

// It looks loaded while it holds a round, whatever fed the last one out: no brass shows in the window of an
// empty one.
TEST_P(MagazineLook, FollowsTheRoundsInIt) {
    Rig rig;
    rig.db().setAmmo(guns::getGun(GetParam())->ItemId, 1);
    Shooter shooter(rig, GetParam());
    const auto looksLoaded = [&] {
        EXPECT_NE(shooter.part("magazine").visible(), shooter.part("magazine_ammo").visible());
        return shooter.part("magazine_ammo").visible();
    };
    EXPECT_TRUE(looksLoaded());

    rig.tap("menu_help_false");
    for (int step = 0; step < 8 && shooter.state()._magazine_ammo_num > 0; ++step) shooter.followGuide();
    ASSERT_EQ(shooter.state()._magazine_ammo_num, 0);
    EXPECT_FALSE(looksLoaded());
}

INSTANTIATE_TEST_SUITE_P(Guns, MagazineLook, testing::ValuesIn(loadedLooks()),
                         [](const auto& gun) { return gun.param; });

}  // namespace
}  // namespace kestan2
