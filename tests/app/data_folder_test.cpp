// Files in the data folder that the game reads as it plays, found to be pipes: the game goes on at once, and
// shows what it shows when the file is missing. A pipe may stand there from the start, or take the file's
// place between the game's look at it and its opening.

#include <sys/stat.h>

#include <fmt/core.h>

#include <chrono>

#include "catalogue/guns.h"
#include "seams/pipes.h"
#include "support/marksman.h"
#include "support/rig.h"
#include "support/scripted_match.h"
#include "ui/utils.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// How the file becomes a pipe: it stands there, or the file turns into one as the game opens it for the
// first time, or after `passing` opens.
struct Pipe {
    bool standing = false;
    int passing = 0;
};

// Makes `file` a pipe as `pipe` says, and lets the game go on after a while should it wait on the pipe, and
// the test fail.
class PipeIn {
public:
    PipeIn(const fs::path& file, Pipe pipe) : unsticking_(file) {
        if (pipe.standing) {
            fs::remove(file);
            EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
        } else {
            seam_.emplace(file, SwappedOnOpen::Becomes::pipe, pipe.passing);
        }
    }
    // Whether the pipe has met the game.
    bool met() const { return !seam_ || seam_->happened(); }

    const SteadyClock::time_point madeAt = SteadyClock::now();

private:
    std::optional<SwappedOnOpen> seam_;
    Unsticking unsticking_;
};

struct Row {
    std::string_view file;
    Pipe pipe;
    // What the player does once `make` has made the file a pipe, and what they see.
    std::function<void(const std::function<void(Rig&)>& make)> play;
};

// A thumbnail of the player's own that the gun list shows on the card of the G17.
void onTheGunList(const std::function<void(Rig&)>& make, const std::string& seen) {
    Rig rig;
    fs::copy_file(rig.game().locate("guns_images/g26/g26_thumb.jpg"), rig.game().utils.savedThumbnail("g17"));
    make(rig);
    const auto index = guns::getGun("g17") - guns::getGunList().data();
    rig.open(Page::gunlist, {.gunlist_now_page = static_cast<int>(index) / 4 + 1});
    rig.present();
    EXPECT_THAT(rig.shown("g17").imagePath(), testing::EndsWith(seen));
}

// A match on the range, where the player's M4A1, with a thumbnail of the player's own, meets BOB's G17. It
// shows the cards of the two guns.
void onTheRange(const std::function<void(Rig&)>& make, const std::string& own, const std::string& opponent) {
    std::optional<range::Marksman> player;
    ScriptedMatch match(ScriptedMatch::joining, {}, [&](Rig& rig) {
        player.emplace(rig, "m4a1");
        fs::copy_file(rig.game().locate("guns_images/g26/g26_thumb.jpg"),
                      rig.game().utils.savedThumbnail("m4a1"));
        make(rig);
    });
    match.meet("BOB:FR:GLOCK+17%40g17:7:8:10:false:9x19mm:1",
               assetBytes(match.rig, "guns_images/g17/g17_thumb.jpg"));
    match.rig.run(1s);
    EXPECT_THAT(match.rig.shown("myGunImage").imagePath(), testing::EndsWith(own));
    EXPECT_THAT(match.rig.shown("oppGunImage").imagePath(), testing::EndsWith(opponent));
}

const std::string stockG17 = Utils::stockThumbnail("g17");
const std::string stockM4a1 = Utils::stockThumbnail("m4a1");
const std::string ownM4a1 = "/thumbnail_m4a1.jpg";

const Row rows[] = {
    {"thumbnail_g17.jpg", {}, [](const auto& make) { onTheGunList(make, stockG17); }},
    // The picture is decoded once the list has found it sound, and then it cannot be drawn.
    {"thumbnail_g17.jpg", {.passing = 2}, [](const auto& make) { onTheGunList(make, "/thumbnail_g17.jpg"); }},
    {"thumbnail_m4a1.jpg", {}, [](const auto& make) { onTheRange(make, stockM4a1, "opponent_gun.jpg"); }},
    {"opponent_gun.jpg", {}, [](const auto& make) { onTheRange(make, ownM4a1, stockG17); }},
    // Where the picture is written before it takes its place.
    {"opponent_gun.jpg.draft",
     {.standing = true},
     [](const auto& make) { onTheRange(make, ownM4a1, "opponent_gun.jpg"); }},
    // Tokens that the key opens are asked for again.
    {"kestan2.key",
     {.standing = true},
     [](const auto& make) {
         Rig rig;
         rig.db().getConfigTwitterToken("token", "secret");
         ASSERT_EQ(rig.db().getConfig().twitter_access_token, "token");
         make(rig);
         rig.restart();
         EXPECT_EQ(rig.game().config.twitter_access_token, "");
         EXPECT_EQ(rig.db().getConfig().twitter_access_token_secret, "");
     }},
};

TEST(DataFolder, AFileThatIsAPipeNeitherHoldsTheGameUpNorShows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format(
            "{} is {}", row.file,
            row.pipe.standing ? "a pipe" : fmt::format("a pipe at open {}", row.pipe.passing + 1)));
        std::optional<PipeIn> pipe;
        row.play([&](Rig& rig) { pipe.emplace(rig.documents() / row.file, row.pipe); });
        ASSERT_TRUE(pipe);
        EXPECT_TRUE(pipe->met());
        EXPECT_LT(SteadyClock::now() - pipe->madeAt, 2s);
    }
}

}  // namespace
}  // namespace kestan2
