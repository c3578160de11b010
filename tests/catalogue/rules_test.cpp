#include <gmock/gmock.h>

#include <map>
#include <set>

#include "catalogue/all_country.h"
#include "catalogue/guns.h"
#include "catalogue/items.h"
#include "catalogue/lottery.h"
#include "catalogue/pricing.h"
#include "catalogue/ratings.h"
#include "catalogue/slots.h"

namespace kestan2 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> idsOf(const std::vector<const ItemRecord*>& list) {
    std::vector<std::string> ids;
    for (const ItemRecord* item : list) ids.push_back(item->ItemId);
    return ids;
}

IsOwned owning(std::set<std::string> ids) {
    return [ids = std::move(ids)](const std::string& id) { return ids.contains(id); };
}

TEST(Guns, AreFoundByTheirExactId) {
    EXPECT_EQ(guns::title(*guns::getGun("m1911")), "COLT M1911 / .45ACP");
    EXPECT_EQ(guns::getGun("M1911"), nullptr);
    EXPECT_EQ(guns::getLockedGun(""), nullptr);
}

TEST(Guns, WinsUnlockEveryGunThatAsksForNoMore) {
    EXPECT_THAT(guns::getLockedGunOnline(0), IsEmpty());
    EXPECT_THAT(guns::getLockedGunOnline(3), ElementsAre(guns::getGun("hk416")));
    EXPECT_THAT(guns::getLockedGunOnline(99), ElementsAre(guns::getGun("hk416"), guns::getGun("wa2000")));
}

TEST(Slots, SomeGunsDrawMorePiecesOfAPart) {
    EXPECT_THAT(items::pieceSuffixes(*guns::getGun("g26"), "trigger"), IsEmpty());
    EXPECT_THAT(items::pieceSuffixes(*guns::getGun("g17"), "trigger"), ElementsAre("_on"));
    EXPECT_THAT(items::pieceSuffixes(*guns::getGun("scarl"), "gl"),
                ElementsAre("_barrel", "_trigger", "_ammo", "_ammo_none", "_barret", "_shadow"));
}

TEST(ShopList, HasTheGunsAmmunitionAndThenItsPartsOnSale) {
    std::vector<std::string> rifle = idsOf(items::getItemGunList("m4a1", "55645nato"));
    EXPECT_THAT(rifle, Contains("m4a1_module_upper_b07"));
    rifle.resize(4);
    EXPECT_THAT(rifle, ElementsAre("55645nato", "55645nato_unlimited", "40gl", "40gl_unlimited"));

    EXPECT_THAT(idsOf(items::getItemGunList("hk416", "55645nato")), Not(Contains("40gl")));
    EXPECT_THAT(idsOf(items::getItemGunList("m4a1")),
                testing::AllOf(Contains("40gl"), Not(Contains("55645nato"))));
    EXPECT_THAT(idsOf(items::getItemGunList("m500")),
                testing::AllOf(Contains("m500_hammer01"), Not(Contains("m500_grip01"))));
}

TEST(Pricing, ASetCostsWhatIsStillMissingOfIt) {
    const ItemRecord& set = *items::getItem("m870_pack01");
    const ItemRecord& slide = *items::getItem("m870_slide01");

    const IsOwned some = owning({"m870_stock01"});
    EXPECT_THAT(items::itemsGained(set, some), ElementsAre(&slide));
    EXPECT_EQ(items::chargedPrice(set, some), (Price{slide.Amount, slide.Pamount}));
    EXPECT_EQ(items::shownPrice(set, some), items::chargedPrice(set, some));

    const IsOwned all = owning({"m870_stock01", "m870_slide01"});
    EXPECT_EQ(items::chargedPrice(set, all), Price{});
    EXPECT_EQ(items::shownPrice(set, all), (Price{set.Amount, set.Pamount}));
}

TEST(Pricing, OnlyAmmunitionIsBoughtAgain) {
    struct Case {
        const char* item;
        std::set<std::string> history;
        bool showsAsOwned;
        bool buyable;
    };
    const Case cases[] = {
        {"45acp", {"45acp"}, false, true},
        {"45acp", {"45acp_unlimited"}, false, false},
        {"45acp_pa", {"45acp_unlimited"}, false, false},
        {"45acp_unlimited", {"45acp"}, false, true},
        {"45acp_unlimited", {"45acp_unlimited"}, true, false},
        {"m870_stock01", {}, false, true},
        {"m870_stock01", {"m870_stock01"}, true, false},
        {"m870_pack01", {"m870_pack01", "m870_stock01"}, false, true},
        {"m870_pack01", {"m870_slide01", "m870_stock01"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + testing::PrintToString(c.history));
        EXPECT_EQ(items::showsAsOwned(*items::getItem(c.item), owning(c.history)), c.showsAsOwned);
        EXPECT_EQ(items::isBuyable(*items::getItem(c.item), owning(c.history)), c.buyable);
    }
}

TEST(Pricing, APurchaseEarnsTheFirstBonusThatFits) {
    ItemRecord unlimited = *items::getItem("45acp_unlimited");
    EXPECT_EQ(items::purchaseBonus(unlimited).value().pp, 10);
    unlimited.NewFlag = true;
    EXPECT_EQ(items::purchaseBonus(unlimited).value().text, "New Item Bonus. Get 5 PP");
    EXPECT_EQ(items::purchaseBonus(*items::getItem("45acp_pa")).value().text, "Ammo Bonus. Get 5 PP");
    EXPECT_FALSE(items::purchaseBonus(*items::getItem("919parabellum")));
}

TEST(Ratings, AStarForEveryFifthBegun) {
    const std::pair<double, const char*> cases[] = {{0, "N/A"},   {0.01, "★"},   {0.2, "★"},   {0.21, "★★"},
                                                    {0.6, "★★★"}, {0.8, "★★★★"}, {1, "★★★★★"}, {7, "★★★★★"}};
    for (const auto& [value, stars] : cases) EXPECT_EQ(starRating(value), stars) << value;
}

TEST(Ratings, PartsLengthenTheAccuracyAndRecoilBarsUpToACap) {
    const GunRecord& m1911 = *guns::getGun("m1911");
    EXPECT_EQ(specRatings(m1911, {"no_such_item"}, 0.8), (SpecRatings{{48}, {44}, {16}, {4}}));

    // The parts add up to an accuracy of 0.2 and a steadiness of 0.4, which makes both bonuses end in a half.
    const GunRecord gun{.ItemId = "45acp", .RecoilY = 100, .Range = 2000, .Accuracy = 0.8};
    EXPECT_EQ(specRatings(gun, {"m500_hammer01", "m870_stock01"}),
              (SpecRatings{{60}, {60, 5}, {30, 2}, {99}}));

    const std::vector<std::string> many(20, "m870_stock01");
    EXPECT_EQ(specRatings(gun, many).accuracy, (SpecRating{60, 30}));
    EXPECT_EQ(specRatings({.ItemId = "45acp", .Accuracy = 1}, many, 0.8).accuracy, (SpecRating{64, 21}));
}

TEST(Lottery, PrizesComeOutAtTheirKnownRates) {
    const std::map<std::string, std::map<double, double>> rates = {
        {"1", {{0.1, 0.082}, {0.2, 0.088}, {0.3, 0.830}}},
        {"2", {{0.1, 0.160}, {0.2, 0.319}, {0.3, 0.521}}},
    };
    constexpr int draws = 50'000;
    Random random(1);
    for (const auto& [machine, expected] : rates) {
        std::vector<const GachaItemRecord*> prizes = items::getGachaItems(machine);
        std::map<double, double> seen;
        for (int i = 0; i < draws; ++i) {
            seen[items::getGachaItem(items::lotteryGacha(prizes, random).value())->GachaPer] += 1.0 / draws;
        }
        for (const auto& [per, rate] : expected) {
            EXPECT_NEAR(seen[per], rate, 0.007) << machine << ": " << per;
        }
    }
}

TEST(Lottery, OnlyAnEmptyListGivesNothing) {
    Random random(1);
    std::vector<const GachaItemRecord*> prizes;
    EXPECT_FALSE(items::lotteryGacha(prizes, random));
    prizes.push_back(items::getGachaItem("101"));
    EXPECT_EQ(items::lotteryGacha(prizes, random), "101");
}

TEST(Countries, AreNamedInBothLanguages) {
    EXPECT_EQ(all_country::getCountryName("UM", Language::en), "United States");
    EXPECT_EQ(all_country::getCountryName("JP", Language::ja), "日本");
    EXPECT_EQ(all_country::getCountryName("IE", Language::en), "Ireland");
    EXPECT_EQ(all_country::getCountryName("IRL", Language::ja), "アイルランド");
    EXPECT_EQ(all_country::getCountryName("ZZ", Language::ja), "不明");
}

}  // namespace
}  // namespace kestan2
