#include <fstream>

#include "app/config.h"
#include "support/rig.h"
#include "ui/pp_event.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::variant<Config, EarlyExit> read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "kestan2");
    return readConfig(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, ComeFromTheFileAndTheCommandLineWins) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "kestan2.conf";
    std::ofstream(file)
        << "game-api = \"http://localhost:8080/\"\nsize = 640x384\nprobe-host = \"example.test:81\"\n";

    const auto config =
        std::get<Config>(read({"--config", file.c_str(), "--size", "1280x768", "--platform", "iPhone OS"}));
    EXPECT_EQ(config.settings.addresses.gameApiBase, "http://localhost:8080");
    EXPECT_EQ(config.settings.addresses.probePort, 81);
    EXPECT_EQ(config.window.width, 1280);
    EXPECT_EQ(config.platformName, "iPhone OS");
}

TEST(Options, AWrongOneGetsOneLineThatNamesIt) {
    const std::vector<std::vector<const char*>> wrong = {{"--frobnicate"},
                                                         {"--size", "big"},
                                                         {"--size", "0x0"},
                                                         {"--platform", "Amiga"},
                                                         {"--game-api", "ftp://x"},
                                                         {"--probe-host", "x:99999"},
                                                         {"--promotion-tap-code", "341"}};
    for (const auto& arguments : wrong) {
        const auto early = std::get<EarlyExit>(read(arguments));
        EXPECT_NE(early.status, 0);
        EXPECT_THAT(early.message, testing::AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n"))));
    }
}

TEST(BackKey, EndsTheAppOnTheTitleAloneAndRemovesOnlyItsOwnRenders) {
    Rig rig;
    const auto temporary = rig.game().directories.temporary;
    std::ofstream(temporary / "kestan2_screen12345.jpg") << "x";
    std::ofstream(temporary / "other.txt") << "x";

    rig.open(Page::gunlist);
    rig.send(KeyPress{Key::back});
    EXPECT_FALSE(rig.app().finished());

    rig.open(Page::top);
    rig.send(KeyPress{Key::back});
    EXPECT_TRUE(rig.app().finished());
    EXPECT_FALSE(exists(temporary / "kestan2_screen12345.jpg"));
    EXPECT_TRUE(exists(temporary / "other.txt"));
}

TEST(SceneMoves, ASecondMoveIsDroppedWhileTheFirstRuns) {
    Rig rig;
    rig.run(1s);
    rig.game().utils.moveScene(Page::gunlist, {}, Caption::shown);
    rig.run(100ms);
    rig.game().utils.moveScene(Page::shop, {.params = {.gun_id = "g17"}});
    rig.run(140ms);
    EXPECT_EQ(rig.game().page, Page::top);
    EXPECT_TRUE(rig.shown("fadeBlackImageStr"));

    rig.run(1s);
    EXPECT_EQ(rig.game().page, Page::gunlist);
    EXPECT_FALSE(rig.shown("fadeBlackImage"));
}

TEST(Music, PlaysOnceAndTracksThatShareAFileStopApart) {
    Rig rig;
    Sound& sound = rig.game().sound;
    sound.playAudio(Music::gacha);
    sound.playAudio(Music::gacha);
    sound.playAudio(Music::profile);
    sound.stopAudio(Music::gacha);
    EXPECT_THAT(rig.music(), ElementsAre("kestan05"));
}

TEST(PlayPoints, AnAwardIsStoredSentAndShownThroughASceneMove) {
    Rig rig;
    rig.db().setPlayPoint(100);
    EXPECT_TRUE(pointGetEvent(rig.game(), "Start Simulator. Get 3 PP", 3));
    rig.open(Page::gunlist);

    EXPECT_EQ(rig.db().getPlayPoint().point, 103);
    EXPECT_THAT(rig.network.urls("/pp/"),
                ElementsAre("http://game.test/api/point/pp/set/?uid=device-1&point=103"));
    EXPECT_TRUE(rig.sees("Get 3 PP"));
    rig.run(5s);
    EXPECT_FALSE(rig.sees("Get 3 PP"));
}

}  // namespace
}  // namespace kestan2
