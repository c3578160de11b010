#include "engine/files.h"
#include "support/shooter.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const RigOptions newOnAndroid{.player = Player::newcomer,
                              .device = {.platformName = "Android", .id = "device-1"}};

long filledBlocks(Rig& rig) {
    return std::ranges::count_if(rig.shown("progressBar").children(), [](const Node& block) {
        return block.color() != Color{0, 20, 20};
    });
}

TEST(DownloadScreen, ComesFirstOnlyOnAndroidWithTheExpansionSwitchedOn) {
    for (const auto& [platform, external, first] : {std::tuple{"Android", true, Page::main},
                                                    {"Android", false, Page::top},
                                                    {"iPhone OS", true, Page::top}}) {
        Rig rig({.player = Player::newcomer,
                 .settings = {.flags = {.main_get_external_updata = external}},
                 .device = {.platformName = platform}});
        rig.run(1s);
        EXPECT_EQ(rig.game().page, first) << platform << external;
        EXPECT_TRUE(rig.phone.statusBarHidden);
    }
}

TEST(DownloadScreen, FollowsTheModulesEventsAndComesBackUntilOneIsVerified) {
    Rig rig(newOnAndroid);
    rig.run(490ms);
    EXPECT_EQ(filledBlocks(rig), 1);
    EXPECT_FALSE(rig.nativeModule.tell);
    rig.run(10ms);
    EXPECT_THAT(rig.music(), ElementsAre("kestan04"));

    const auto& tell = rig.nativeModule.tell;
    tell({.eventType = "DOWNLOAD", .percent = 50.2});
    tell({.eventName = "STATE_CHANGED", .eventMessage = "No space"});
    rig.run(1min);
    EXPECT_THAT(rig.texts(), ElementsAre("No space", "51%"));
    EXPECT_EQ(filledBlocks(rig), 30);
    EXPECT_TRUE(rig.seesImage("update_download.png"));
    tell({.eventType = "VERIFY", .percent = 0});
    EXPECT_EQ(filledBlocks(rig), 0);
    EXPECT_TRUE(rig.seesImage("update_install.png"));

    rig.db().setConfigBgm(false);
    rig.restart();
    rig.run(1s);
    EXPECT_EQ(rig.game().page, Page::main);
    EXPECT_THAT(rig.music(), IsEmpty());
    tell({.eventType = "VERIFY", .percent = 100});
    rig.run(990ms);
    EXPECT_THAT(rig.texts(), IsEmpty());
    EXPECT_FALSE(rig.game().utils.isMoveScene());
    rig.run(300ms);
    EXPECT_EQ(rig.game().page, Page::top);

    rig.restart();
    rig.run(300ms);
    EXPECT_EQ(rig.game().page, Page::top);
}

TEST(DownloadScreen, BringsTheGunImagesWhichGiveWayToANewerBake) {
    Rig rig(newOnAndroid);
    rig.nativeModule.downloads = true;
    ASSERT_TRUE(rig.runUntil([&] { return rig.game().page == Page::top; }, 30s));
    EXPECT_THAT(rig.music(), testing::Not(testing::Contains("kestan04")));

    const std::string slide = "guns_images/g17/slide.png";
    const auto baked = rig.game().directories.resources / slide;
    EXPECT_EQ(rig.game().locate(slide), rig.documents() / slide);
    EXPECT_EQ(readWholeFile(rig.documents() / slide), readWholeFile(baked));
    last_write_time(rig.documents() / slide, last_write_time(baked) - 1s);
    EXPECT_EQ(rig.game().locate(slide), baked);
}

TEST(PhoneStart, BothPlatformsReachAGunAndFireItWithSound) {
    for (const auto& [platform, shot] :
         {std::pair{"Android", "ogg/g17/fire.ogg"}, {"iPhone OS", "caf/g17/fire.caf"}}) {
        SCOPED_TRACE(platform);
        Rig rig({.player = Player::newcomer, .device = {.platformName = platform}});
        rig.nativeModule.downloads = true;
        rig.db().setConfigRepaire(RepairFlag::declined);
        rig.db().addPlayDate();
        rig.db().doneTutorial();
        ASSERT_TRUE(rig.runUntil([&] { return rig.game().page == Page::top; }, 30s));

        Shooter shooter(rig, "g17");
        shooter.rack();
        shooter.fire();
        EXPECT_TRUE(std::ranges::any_of(rig.audio.played, [shot = shot](const FakeAudio::Played& sound) {
            return sound.file.string().ends_with(shot);
        }));
        EXPECT_EQ(rig.nativeModule.poolPlays > 0, rig.game().device.isAndroid());
    }
}

}  // namespace
}  // namespace kestan2
