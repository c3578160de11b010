#include "catalogue/lottery.h"
#include "screens/carousel.h"
#include "support/rig.h"

namespace kestan2 {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class Lottery : public testing::Test {
protected:
    Lottery() { rig.open(Page::gacha); }

    // Seeds the chance so that the next draws of machine "2" give these items.
    void fixDraws(const std::vector<std::string>& itemIds) {
        for (std::uint64_t seed = 0;; ++seed) {
            Random random(seed);
            auto prizes = items::getGachaItems("2");
            const auto comesNext = [&](const std::string& id) {
                return items::getGachaItem(*items::lotteryGacha(prizes, random))->ItemId == id;
            };
            if (!std::ranges::all_of(itemIds, comesNext)) continue;
            rig.game().random = Random(seed);
            return;
        }
    }

    Rig rig;
};

TEST_F(Lottery, ARoundIsPaidFromTheBalanceOfTheMomentWhenItsResultsCome) {
    rig.db().setPlayPoint(150);
    rig.tap("1");
    rig.tap("Round2");
    EXPECT_TRUE(rig.sees("The point is lacking. "));
    rig.run(3s);
    EXPECT_FALSE(rig.sees("The point is lacking. "));

    rig.tap("Round1");
    EXPECT_THAT(rig.heard(), Contains("start"));
    rig.tap("Round1");
    rig.tap("btn_close");
    rig.db().addPlayPoint(7);
    rig.run(6800ms);
    EXPECT_EQ(rig.db().getPlayPoint().point, 157);
    EXPECT_THAT(rig.db().getItem(), IsEmpty());

    rig.run(200ms);
    EXPECT_EQ(rig.db().getPlayPoint().point, 57);
    EXPECT_THAT(rig.db().getItem(), testing::Not(IsEmpty()));
    EXPECT_THAT(rig.network.urls("/point/pp/set/"), Contains(testing::HasSubstr("point=57")));

    rig.run(2s);
    rig.tap("btn_close");
    rig.run(500ms);
    EXPECT_FALSE(rig.seesImage("gacha_bg.jpg"));
    rig.tap("btn_close");
    rig.run(1s);
    rig.tap("menu_return");
    rig.run(1s);
    EXPECT_EQ(rig.game().page, Page::top);
}

TEST_F(Lottery, ASetGrantsItsMembersAndAPrizeWonAgainIsStrengthened) {
    const ItemRecord& set = *items::getItem("scarl_pack02");
    rig.db().setPoint(300);
    rig.tap("2");
    fixDraws({set.ItemId, set.ItemId, set.ItemId});
    rig.tap("Round3");
    rig.run(8900ms);
    EXPECT_EQ(rig.db().getPoint().point, 300);
    rig.run(2500ms);

    EXPECT_EQ(rig.db().getPoint().point, 0);
    for (const std::string& member : set.PackItemID) EXPECT_TRUE(rig.db().isOwned(member));
    EXPECT_THAT(rig.db().getItem(), SizeIs(set.PackItemID.size()));
    EXPECT_THAT(rig.network.urls("/buy/history/add/"), SizeIs(set.PackItemID.size()));
    EXPECT_TRUE(rig.sees("Item strengthening +2"));
    EXPECT_TRUE(rig.sees("Item strengthening +3"));
    EXPECT_EQ(rig.db().getItemLevel(set.ItemId), 3);
}

TEST_F(Lottery, ARoundThatCannotBeStoredGivesNoPrize) {
    rig.db().setPoint(100);
    rig.refuseWrites("UPDATE ON point");
    rig.tap("2");
    rig.tap("Round1");
    rig.run(7100ms);
    EXPECT_TRUE(rig.sees("could not be saved"));
    EXPECT_THAT(rig.db().getItem(), IsEmpty());
    EXPECT_THAT(rig.network.urls("/buy/"), IsEmpty());
}

TEST_F(Lottery, ASwipeThatCannotMoveTheMachinesOpensOne) {
    rig.drag({280, 200}, {280, 320});
    EXPECT_FALSE(rig.shown("Round1"));
    rig.drag({280, 200}, {200, 200});
    EXPECT_TRUE(rig.sees("Special Procurement - Normal COLLECTION"));
}

TEST_F(Lottery, ALongerRowMovesCardByCardToItsEnds) {
    const Node layer = rig.game().stage.root().addGroup();
    const Node ground = layer.addRect(screenArea, colors::black);
    Carousel carousel(rig.game(), layer, 5);
    carousel.swipeOn(ground);
    for (int tap = 0; tap < 3; ++tap) rig.tap("next");
    rig.run(200ms);
    EXPECT_EQ(carousel.cards().back().x(), 640);
    rig.drag({300, 200}, {371, 200});
    rig.run(200ms);
    EXPECT_EQ(carousel.cards().at(1).x(), 160);
}

}  // namespace
}  // namespace kestan2
