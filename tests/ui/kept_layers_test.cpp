#include "platform/bitmap.h"
#include "support/shooter.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;

// The window keeps what stays the same from frame to frame as layers of its own. Shown through them, each
// screen must look as it does drawn anew, at rest and while it moves. A layer that is laid over something
// else holds its colours to eight bits before they are blended, so a channel may come out up to two levels
// away.
class KeptLayers : public testing::Test {
protected:
    void look(const std::string& screen) {
        for (int frame = 0; frame < 8; ++frame) {
            rig.run(16ms);
            rig.present();
        }
        ASSERT_TRUE(rig.saveFrame(scratch / "kept.png"));
        ASSERT_TRUE(rig.saveFrame(scratch / "anew.png", true));
        const platform::Bitmap kept = platform::loadBitmap(scratch / "kept.png");
        const platform::Bitmap anew = platform::loadBitmap(scratch / "anew.png");
        ASSERT_EQ(kept.pixels.size(), anew.pixels.size()) << screen;
        int differing = 0, largest = 0;
        for (std::size_t index = 0; index < kept.pixels.size(); ++index) {
            const platform::Pixel a = kept.pixels[index], b = anew.pixels[index];
            const int most =
                std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
            differing += most > 0;
            largest = std::max(largest, most);
        }
        EXPECT_LE(largest, 2) << screen << ": " << differing << " pixels differ";
    }

    Rig rig;
    TemporaryFolder scratch;
};

TEST_F(KeptLayers, ShowTheRangeAsItIsDrawnAnew) {
    rig.open(Page::range, {.gun_id = "m4a1"});
    rig.tap("start_online_no");
    rig.run(2000ms);
    // The aim sways under the sights and the controls.
    look("at rest");
    rig.send(KeyPress{Key::space, true});
    look("firing");
    rig.send(KeyPress{Key::space, false});
    look("after the last shot");
}

TEST_F(KeptLayers, ShowAGunAsItIsDrawnAnew) {
    for (const char* gunId : {"m4a1", "m134"}) {
        rig.db().setUnlockGun(gunId);
        Shooter shooter(rig, gunId);
        shooter.rack();
        rig.press(shooter.spotOn("trigger"));
        look(std::string(gunId) + " firing");
        rig.release();
        look(std::string(gunId) + " after the last shot");
    }
}

}  // namespace
}  // namespace kestan2
