#include <cstdlib>

#include "support/shooter.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;

// With KESTAN2_SCREEN_PICTURES set to a folder, saves each screen at set moments, at rest and while it moves,
// on the virtual clock: a change that is to draw more cheaply must leave every one of them as it was, which
// comparing the folders from before and after shows.
class ScreenPictures : public testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("KESTAN2_SCREEN_PICTURES");
        if (!folder) GTEST_SKIP() << "KESTAN2_SCREEN_PICTURES names no folder";
        folder_ = folder;
        fs::create_directories(folder_);
    }

    void save(const std::string& name) {
        for (int frame = 0; frame < 4; ++frame) {
            rig.run(16ms);
            rig.present();
        }
        ASSERT_TRUE(rig.saveFrame(folder_ / (name + ".png"))) << name;
    }

    Rig rig;
    fs::path folder_;
};

TEST_F(ScreenPictures, OfTheMenusAndTheRange) {
    rig.open(Page::top);
    rig.run(2s);
    save("top");
    rig.open(Page::gunlist);
    rig.run(2s);
    save("gunlist");
    // Sliding past the pages between, and at rest on the last of them.
    rig.tap("page_num_5");
    save("gunlist-sliding");
    rig.run(1s);
    save("gunlist-page5");
    rig.open(Page::shop, {.gun_id = "m4a1"});
    rig.run(2s);
    save("shop");
    rig.open(Page::range, {.gun_id = "m4a1"});
    rig.run(1s);
    rig.tap("start_online_no");
    rig.run(2s);
    save("range-rest");
    rig.send(KeyPress{Key::space, true});
    save("range-firing");
    rig.run(300ms);
    save("range-firing-later");
    rig.send(KeyPress{Key::space, false});
    rig.run(500ms);
    save("range-after");
}

TEST_F(ScreenPictures, OfGunsAtRestAndFiring) {
    for (const char* gunId : {"m4a1", "m134", "p90", "m870", "g17"}) {
        rig.db().setUnlockGun(gunId);
        Shooter shooter(rig, gunId);
        save(std::string(gunId) + "-rest");
        shooter.rack();
        rig.press(shooter.spotOn("trigger"));
        save(std::string(gunId) + "-firing");
        rig.run(200ms);
        save(std::string(gunId) + "-firing-later");
        rig.release();
        rig.run(400ms);
        save(std::string(gunId) + "-after");
    }
}

}  // namespace
}  // namespace kestan2
