#include <fmt/core.h>

#include "screens/checkout.h"
#include "support/rig.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Shop : public testing::Test {
protected:
    void openDetail(const std::string& itemId) {
        rig.open(Page::shop_detail, {.gun_id = "g17", .now_page = 1, .item_id = itemId});
    }
    void buy(Currency currency = Currency::kp) {
        rig.tap(currency == Currency::kp ? "btn_buy" : "btn_buy_pp");
        rig.tap("btn_yes");
    }
    void own(const std::string& itemId) {
        const ItemRecord& item = *items::getItem(itemId);
        rig.db().addHistory(item.MatchGunID, itemId, item.AmmoFlag, "2013/01/01 00:00:00");
    }
    bool tileSays(const std::string& itemId, const std::string& text) {
        return std::ranges::any_of(rig.shown("tile_" + itemId).children(),
                                   [&](const Node& node) { return node.text() == text; });
    }
    static std::string priceOf(const std::vector<const ItemRecord*>& parts) {
        int kp = 0;
        for (const ItemRecord* part : parts) kp += part->Amount;
        return fmt::format("{} KP / {} PP", kp, kp * items::ppPerKp);
    }

    Rig rig;
    const ItemRecord& part = *items::getItem("g17_slide01");
    const ItemRecord& set = *items::getItem("g17_pack01");
    const ItemRecord& box = *items::getItem("919parabellum");
};

TEST_F(Shop, TilesShowPricesAndWhatIsOwned) {
    own(box.ItemId);
    own(set.PackItemID.front());
    rig.open(Page::shop, {.gun_id = "g17"});
    const auto members = items::members(set);
    EXPECT_TRUE(tileSays(box.ItemId, "+600  " + priceOf({&box})));
    EXPECT_FALSE(tileSays(box.ItemId, "Accuracy"));
    EXPECT_TRUE(tileSays(part.ItemId, "★"));
    EXPECT_TRUE(tileSays(set.ItemId, priceOf({members.begin() + 1, members.end()})));
    EXPECT_TRUE(rig.shown("tile_" + set.PackItemID.front()).find("haved"));
    EXPECT_FALSE(rig.shown("tile_" + set.ItemId).find("haved"));
    EXPECT_FALSE(rig.shown("tile_" + box.ItemId).find("haved"));

    for (const std::string& member : set.PackItemID) own(member);
    rig.open(Page::shop, {.gun_id = "g17"});
    EXPECT_TRUE(tileSays(set.ItemId, priceOf(members)));
    EXPECT_TRUE(rig.shown("tile_" + set.ItemId).find("haved"));
}

TEST_F(Shop, APurchaseLeadsBackToThePageThatItBeganOn) {
    const ItemRecord& item = *items::getItemGunList("g17", box.ItemId).at(6);
    rig.db().setPoint(1000);
    rig.open(Page::shop, {.gun_id = "g17"});
    rig.tap("arrow_r_act");
    rig.run(400ms);
    rig.tap(item.ItemId);
    rig.run(1s);
    EXPECT_EQ(rig.shown("header_text").text(), item.ItemName);
    EXPECT_TRUE(rig.sees("YOUR KESTAN POINT  1000 KP"));

    rig.tap("btn_buy");
    rig.tap("btn_no");
    EXPECT_THAT(rig.db().getItem(), IsEmpty());

    buy();
    EXPECT_TRUE(rig.sees("Thank you for the purchase."));
    rig.tap("btn_close");
    // The button is still in view while the screen fades.
    rig.tap("btn_buy");
    EXPECT_FALSE(rig.shown("btn_yes"));

    rig.run(1s);
    EXPECT_TRUE(rig.sees(item.ItemName));
    EXPECT_TRUE(rig.seesImage("haved.png"));
    EXPECT_THAT(rig.music(), ElementsAre("kestan03"));
    rig.tap("menu_return");
    rig.run(1s);
    EXPECT_EQ(rig.game().page, Page::gunmain);
}

TEST_F(Shop, TheExactPriceBuysAndOnePointLessDoesNot) {
    const std::pair<std::string, Currency> cases[] = {{"g26_slide01", Currency::kp},
                                                      {"usp_slide01", Currency::pp},
                                                      {"g17_pack01", Currency::kp},
                                                      {"px4_pack01", Currency::pp}};
    for (const auto& [id, currency] : cases) {
        SCOPED_TRACE(id);
        const ItemRecord& item = *items::getItem(id);
        const bool kp = currency == Currency::kp;
        const Price price = items::chargedPrice(item, rig.db().ownership());
        const auto give = [&](int spare) {
            rig.db().setPoint(kp ? price.kp + spare : 99999);
            rig.db().setPlayPoint(kp ? 99999 : price.pp + spare);
        };
        give(-1);
        openDetail(id);
        rig.network.requests.clear();
        buy(currency);
        rig.run(100ms);
        EXPECT_TRUE(rig.sees("the point is lacking"));
        EXPECT_TRUE(items::isBuyable(item, rig.db().ownership()));
        EXPECT_EQ(balance(rig.game(), currency), (kp ? price.kp : price.pp) - 1);
        EXPECT_THAT(rig.network.urls(), IsEmpty());
        EXPECT_TRUE(rig.runUntil([&] { return rig.shown("menu_kp").alpha() < 1; }, 1s));
        rig.tap("btn_close");

        give(0);
        buy(currency);
        EXPECT_TRUE(items::showsAsOwned(item, rig.db().ownership()));
        EXPECT_EQ(rig.db().getPoint().point, kp ? 0 : 99999);
        EXPECT_EQ(rig.db().getPlayPoint().point, kp ? 99999 : 0);
        EXPECT_THAT(rig.network.urls().back(),
                    testing::AllOf(HasSubstr(kp ? "/point/set/" : "/point/pp/set/"), HasSubstr("point=0")));
    }
}

TEST_F(Shop, ASetSellsOnlyItsMissingMembers) {
    const auto members = items::members(set);
    own(members.front()->ItemId);
    rig.db().setPoint(1000);
    openDetail(set.ItemId);
    rig.network.requests.clear();
    buy();

    int price = 0;
    for (std::size_t i = 1; i < members.size(); ++i) {
        price += members[i]->Amount;
        EXPECT_THAT(rig.db().getItemId(members[i]->ItemId),
                    ElementsAre(testing::Field(&BuyHistoryRow::date, "2013/04/05 12:00:00")));
        EXPECT_THAT(rig.network.urls().at(i - 1), HasSubstr("item_id=" + members[i]->ItemId));
    }
    EXPECT_THAT(rig.db().getItem(), SizeIs(members.size()));
    EXPECT_THAT(rig.network.urls(), SizeIs(members.size()));
    EXPECT_EQ(rig.db().getPoint().point, 1000 - price);
}

TEST_F(Shop, BoxesFillTheStockUntilTheAmmunitionIsUnlimited) {
    const int stock = rig.db().getStockAmmo(box.ItemId);
    rig.db().setPoint(1000);
    for (int round = 0; round < 2; ++round) {
        openDetail(box.ItemId);
        buy();
    }
    EXPECT_EQ(rig.db().getStockAmmo(box.ItemId), stock + 1200);

    openDetail(items::unlimitedId(box.ItemId));
    buy();
    rig.tap("btn_close");
    EXPECT_EQ(rig.db().getPlayPoint().point, 0);
    rig.run(1s);
    EXPECT_TRUE(rig.sees("Unlimited Bonus. Get 10 PP"));
    EXPECT_EQ(rig.db().getPlayPoint().point, 10);
    EXPECT_EQ(rig.db().getStockAmmo(box.ItemId), unlimitedStock);

    openDetail(box.ItemId);
    EXPECT_FALSE(rig.shown("btn_buy"));
    EXPECT_TRUE(rig.seesImage("btn_haved.png"));
}

TEST_F(Shop, APurchaseThatCannotBeStoredGivesNothingAndThanksNobody) {
    const int stock = rig.db().getStockAmmo(box.ItemId);
    rig.db().setPoint(1000);
    openDetail(box.ItemId);
    rig.network.requests.clear();
    rig.refuseWrites("UPDATE ON point");
    buy();

    EXPECT_TRUE(rig.sees("could not be saved"));
    EXPECT_THAT(rig.db().getItem(), IsEmpty());
    EXPECT_EQ(rig.db().getStockAmmo(box.ItemId), stock);
    EXPECT_EQ(rig.db().getPoint().point, 1000);
    EXPECT_THAT(rig.network.urls(), IsEmpty());
}

// The rig fails a test that has asked for a picture which is not there.
TEST(ShopPictures, EveryShopOpensInBothLanguages) {
    for (const Language language : {Language::en, Language::ja}) {
        Rig rig({.language = language});
        for (const GunRecord& gun : guns::getGunList()) {
            if (gun.hasShop) rig.open(Page::shop, {.gun_id = gun.GunId});
        }
        rig.open(Page::shop_detail, {.gun_id = "g17", .item_id = "g17_slide01"});
        rig.tap("btn_buy");
        EXPECT_TRUE(rig.sees(language == Language::ja ? "購入してもよろしいですか？" : "Are you sure"));
    }
}

}  // namespace
}  // namespace kestan2
