#include <fstream>

#include "catalogue/infos.h"
#include "catalogue/ratings.h"
#include "screens/dot_animations.h"
#include "support/rig.h"
#include "ui/rating_bar.h"

namespace kestan2 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 firstCard{230, 145};
constexpr Vec2 betweenCards{405, 145};

class GunList : public testing::Test {
protected:
    void openAt(std::string_view gunId) {
        const auto index = guns::getGun(gunId) - guns::getGunList().data();
        rig.open(Page::gunlist, {.gunlist_now_page = static_cast<int>(index) / 4 + 1});
    }
    int page() { return rig.game().gunlistNowPage; }
    bool leaving() { return rig.game().utils.isMoveScene(); }

    Rig rig;
};

TEST_F(GunList, ArrowsDotsSwipesAndTheWheelTurnThePages) {
    rig.open(Page::gunlist);
    EXPECT_TRUE(rig.sees("COLT M1911 / .45ACP"));
    EXPECT_FALSE(rig.shown("arrow_l_act"));

    rig.tap("arrow_r_act");
    EXPECT_THAT(rig.heard(), ElementsAre("btn_click"));
    // Nothing answers during the slide: no arrow, no dot, and no card touched before it ends.
    rig.tap("arrow_r_act");
    rig.tap("page_num_5");
    rig.run(200ms);
    rig.press(firstCard);
    rig.run(400ms);
    rig.release();
    EXPECT_THAT(rig.heard(), IsEmpty());
    EXPECT_FALSE(leaving());
    EXPECT_TRUE(rig.sees("GLOCK 17"));
    EXPECT_FALSE(rig.sees("COLT M1911"));
    EXPECT_EQ(rig.shown("page_num_2").alpha(), 0.5);
    EXPECT_EQ(rig.shown("page_num_1").alpha(), 1);

    rig.send(Wheel{firstCard, -1});
    rig.run(400ms);
    EXPECT_EQ(page(), 3);

    const int last = (static_cast<int>(guns::getGunList().size()) + 3) / 4;
    rig.tap("page_num_" + std::to_string(last));
    rig.run(400ms);
    rig.drag(betweenCards, betweenCards - Vec2{200, 0});
    EXPECT_EQ(page(), last);
    EXPECT_TRUE(rig.sees(guns::getGunList().back().GunName));
    EXPECT_FALSE(rig.shown("arrow_r_act"));
    rig.drag(betweenCards, betweenCards + Vec2{200, 0});
    EXPECT_EQ(page(), last - 1);
}

// The pictures of far pages are not held, but every page that the strip slides past has its own.
TEST_F(GunList, OnlyThePagesNearTheOneShownHoldTheirPictures) {
    const auto pictured = [this](int page) {
        const std::string& gunId = guns::getGunList().at(static_cast<std::size_t>(page - 1) * 4).GunId;
        return !rig.shown("card_" + gunId).find(gunId).imagePath().empty();
    };
    rig.open(Page::gunlist);
    EXPECT_TRUE(pictured(2));
    EXPECT_FALSE(pictured(3));

    rig.tap("page_num_5");
    for (const int page : {1, 3, 4, 5, 6}) EXPECT_TRUE(pictured(page)) << page;
    EXPECT_FALSE(pictured(7));
    rig.run(400ms);
    rig.tap("arrow_r_act");
    EXPECT_FALSE(pictured(3));
    EXPECT_TRUE(pictured(4));
    EXPECT_TRUE(pictured(7));
}

TEST_F(GunList, ATouchOnACardIsJudgedByItsTravel) {
    const struct {
        Vec2 travel;
        int page;
        bool opens;
    } cases[] = {{{49, 100}, 2, true}, {{50, 0}, 2, false},   {{-100, 0}, 2, false}, {{0, 101}, 2, false},
                 {{101, 0}, 1, false}, {{-101, 0}, 3, false}, {{150, 101}, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travel.x << ", " << c.travel.y);
        openAt("g17");
        rig.drag(firstCard, firstCard + c.travel);
        EXPECT_EQ(page(), c.page);
        EXPECT_EQ(leaving(), c.opens);
    }
}

TEST_F(GunList, ACardOpensItsGunAndTheListComesBackOnThatPage) {
    rig.open(Page::gunlist);
    EXPECT_THAT(rig.music(), Contains("kestan02"));
    rig.tap("page_num_2");
    rig.run(400ms);
    rig.tap("g26");
    rig.run(1s);
    EXPECT_EQ(rig.game().page, Page::gunmain);
    EXPECT_THAT(rig.music(), IsEmpty());

    rig.open(Page::gunlist);
    EXPECT_TRUE(rig.sees("GLOCK 26"));
}

TEST_F(GunList, ALockedCardTellsItsConditionUntilItIsUnlocked) {
    openAt("hk416");
    rig.tap("hk416");
    EXPECT_TRUE(rig.sees("A total of 3 victories are attained."));

    openAt("usp");
    rig.tap("usp");
    EXPECT_TRUE(rig.sees("use GLOCK 17"));
    EXPECT_TRUE(rig.sees("NOR-target x 8 SPL-target x 1 to hit."));
    rig.tap("menu_return");
    rig.send(Wheel{firstCard, 1});
    EXPECT_FALSE(leaving());
    EXPECT_EQ(page(), 3);
    rig.tap("btn_close");
    rig.run(200ms);
    EXPECT_FALSE(rig.sees("UNLOCK CONDITION"));

    rig.db().setUnlockGun("usp");
    openAt("usp");
    EXPECT_FALSE(rig.shown("card_usp").find("lock"));
    rig.tap("usp");
    EXPECT_TRUE(leaving());
}

// As a new player finds them: a locked gun tells its unlock rule, and every other opens.
TEST_F(GunList, EveryCardOpensItsGunOrTellsHowToUnlockIt) {
    for (const GunRecord& gun : guns::getGunList()) {
        SCOPED_TRACE(gun.GunId);
        openAt(gun.GunId);
        const bool locked = rig.db().isLocked(gun);
        rig.tap(gun.GunId);
        rig.run(1s);
        if (locked) {
            EXPECT_TRUE(rig.sees("UNLOCK CONDITION"));
        } else {
            EXPECT_EQ(rig.game().page, Page::gunmain);
            EXPECT_TRUE(rig.game().stage.root().find("Gun"));
        }
    }
}

TEST_F(GunList, ACardShowsThePlayersOwnGun) {
    const auto saved = rig.game().utils.savedThumbnail("g17");
    std::filesystem::copy_file(rig.game().locate("guns_images/g26/g26_thumb.jpg"), saved);
    std::ofstream(rig.game().utils.savedThumbnail("g18c")) << "cut short";
    rig.db().addCustom("g17", "muzzle", "g17_muzzle02");
    openAt("g17");

    EXPECT_EQ(rig.shown("g17").imagePath(), saved);
    EXPECT_TRUE(rig.seesImage("g18c_thumb.jpg"));
    const Node accuracy = rig.shown("card_g17").find("A");
    EXPECT_EQ(accuracy.find("base").size().x, 48);
    EXPECT_GT(accuracy.find("bonus").size().x, 0);
}

TEST_F(GunList, DotsLineUpAndCrossTheScreenOneAfterAnother) {
    const Node layer = rig.game().stage.root();
    const std::array dots{layer.addGroup().setX(50), layer.addGroup().setY(900)};
    const Node scanLine = layer.addGroup();
    levelDots(dots, rig.game().random);
    sweepDots(dots, scanLine);
    rig.run(7s);
    EXPECT_EQ(dots[0].y(), dots[1].y());
    EXPECT_NEAR(dots[0].y(), 240, 200);
    EXPECT_EQ(scanLine.x(), 400);
    EXPECT_LT(dots[1].x(), dots[0].x());
    EXPECT_LT(dots[0].x(), 400);
}

TEST_F(GunList, BarsKeepTheirLengthWhateverTheRating) {
    for (const SpecRating rating : {SpecRating{64, 21}, {150, 0}, {95, -5}, {-8, 0}}) {
        const Node bar =
            addRatingBar(rig.game().stage.root(), {}, rating, {.size = {80, 7}, .pixelsPerPoint = 1});
        EXPECT_EQ(bar.bounds().left(), 0);
        EXPECT_EQ(bar.bounds().right(), 80);
    }
}

TEST_F(GunList, UnreadNewsFlashes) {
    rig.db().setConfigInfoId(infos::getNewInfo().InfoId - 1);
    rig.open(Page::gunlist);
    EXPECT_EQ(rig.db().getConfig().read_info_id, infos::getNewInfo().InfoId);
}

}  // namespace
}  // namespace kestan2
