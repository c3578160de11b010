#include "support/shooter.h"

// The rotary gun turns its barrels and fires while the trigger is held, and coasts on after a long burst.
namespace kestan2 {
namespace {

struct RotaryGun : testing::Test {
    Rig rig;
    Shooter shooter{rig, "m134"};

    int frame() const { return shooter.part("barell_seq").frame(); }

    // The turns of the cluster over this long, looked at more often than it can turn.
    int turnsDuring(Millis time) {
        int turns = 0;
        for (Millis passed{0}; passed < time; passed += 5ms) {
            const int before = frame();
            rig.run(5ms);
            turns += frame() != before;
        }
        return turns;
    }

    const FakeAudio::Played* last(std::string_view stem) const {
        const auto& played = rig.audio.played;
        const auto found = std::ranges::find_if(played.rbegin(), played.rend(),
                                                [&](const auto& sound) { return sound.file.stem() == stem; });
        return found == played.rend() ? nullptr : &*found;
    }
};

TEST_F(RotaryGun, SpinsUpFiresEveryTurnWhileHeldAndCoastsDown) {
    const int stock = shooter.state().StockAmmo;
    rig.press(shooter.spotOn("trigger"));
    EXPECT_TRUE(last("barell_in_o"));
    // One a poll; whether the first falls on the press itself depends on the moment.
    EXPECT_NEAR(turnsDuring(600ms), 40, 1);
    const int shots = shooter.shots();
    EXPECT_NEAR(shots, 40, 1);

    rig.release();
    EXPECT_TRUE(last("barell_in_o")->stopped);
    EXPECT_TRUE(last("barell_out_o"));
    // The coast turns it 28 frames more without firing, and then it rests.
    EXPECT_EQ(turnsDuring(1s), 28);
    EXPECT_EQ(shooter.shots(), shots);
    EXPECT_EQ(shooter.state().StockAmmo, stock);
    EXPECT_TRUE(shooter.state().readyToFire());
}

// The poll that finds the trigger let go starts the coast, whose first turn comes 50 ms after it.
TEST_F(RotaryGun, TheCoastTurnsFirst50msAfterTheReleaseIsHeard) {
    rig.press(shooter.spotOn("trigger"));
    rig.run(150ms);
    rig.release();
    // The release is heard at the next poll, at most 15 ms on; the release itself takes a frame.
    EXPECT_EQ(turnsDuring(30ms), 0);
    EXPECT_EQ(turnsDuring(20ms), 1);
}

TEST_F(RotaryGun, ShortPressesAddUpToACoast) {
    const Vec2 trigger = shooter.spotOn("trigger");
    rig.press(trigger);
    rig.run(45ms);
    rig.release();
    EXPECT_NEAR(shooter.shots(), 3.5, 0.5);
    EXPECT_EQ(turnsDuring(700ms), 0) << "too short to coast";

    rig.press(trigger);
    rig.run(45ms);
    rig.release();
    EXPECT_NEAR(shooter.shots(), 7, 1);
    EXPECT_EQ(turnsDuring(1s), 28);

    rig.press(trigger);
    rig.run(15ms);
    rig.release();
    EXPECT_EQ(turnsDuring(700ms), 0) << "the coast has cleared the count";
}

// A release during a coast starts a new one in its place: the barrels never turn faster than one coast.
TEST_F(RotaryGun, OneCoastAtATime) {
    const Vec2 trigger = shooter.spotOn("trigger");
    rig.press(trigger);
    rig.run(150ms);
    rig.release();
    rig.run(200ms);
    rig.press(trigger);
    rig.run(150ms);
    rig.release();
    // The earlier coast may still turn it once before the next poll hears the release.
    const int turns = turnsDuring(1s);
    EXPECT_GE(turns, 28);
    EXPECT_LE(turns, 29);
}

TEST_F(RotaryGun, ACancelledTouchLetsGoOfTheTrigger) {
    rig.press(shooter.spotOn("trigger"));
    rig.run(150ms);
    rig.send(SystemEvent::focusLost);
    const int shots = shooter.shots();
    EXPECT_NEAR(shots, 10, 1);
    rig.run(1s);
    EXPECT_EQ(shooter.shots(), shots);
    EXPECT_TRUE(last("barell_out_o"));
}

TEST_F(RotaryGun, LeavingEndsTheCoast) {
    rig.press(shooter.spotOn("trigger"));
    rig.run(150ms);
    rig.release();
    rig.open(Page::gunlist);
    const std::size_t sounds = rig.audio.played.size();
    rig.run(1s);
    for (std::size_t index = sounds; index < rig.audio.played.size(); ++index) {
        EXPECT_NE(rig.audio.played[index].file.parent_path().filename(), "m134");
    }
}

}  // namespace
}  // namespace kestan2
