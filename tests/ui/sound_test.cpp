#include "support/rig.h"

namespace kestan2 {
namespace {

TEST(ShortSounds, TakeThePathOfTheirPlatformAndTheBuildFlags) {
    struct Case {
        std::string platform;
        BuildFlags flags;
        std::string click, shot;
    };
    for (const Case& each :
         std::vector<Case>{{"iPhone OS", {}, "plain.caf", "plain.caf"},
                           {"Android", {.main_force_sound = true}, "event.ogg", "pool.ogg"},
                           {"Android", {.main_get_external_updata = false}, "event.ogg", "pool.ogg"},
                           {"Android", {.main_check_sound = true}, "event.ogg", "event.ogg"},
                           {"Linux", {}, "event.ogg", "event.ogg"},
                           {"Linux", {.main_force_sound = true}, "plain.ogg", "plain.ogg"}}) {
        SCOPED_TRACE(each.platform);
        Rig rig({.settings = {.flags = each.flags}, .device = {.platformName = each.platform}});
        const auto lastPath = [&rig] {
            const FakeAudio::Played& last = rig.audio.played.back();
            const char* player = last.playback.asEventSound ? "event" : "plain";
            return (rig.nativeModule.poolPlays > 0 ? "pool" : player) + last.file.extension().string();
        };
        Sound& sound = rig.game().sound;
        sound.playSound(soundBtnClick);
        EXPECT_EQ(lastPath(), each.click);

        sound.startEventSound();
        const ClipRef fire = sound.loadLocalSound("g17", "fire");
        sound.playLocalSound(fire);
        EXPECT_EQ(lastPath(), each.shot);

        sound.releaseEventSound();
        sound.playLocalSound(fire);
        EXPECT_EQ(rig.heard().size(), each.shot == "pool.ogg" ? 2 : 3);
    }
}

}  // namespace
}  // namespace kestan2
