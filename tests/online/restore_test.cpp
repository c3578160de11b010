#include "online/restore.h"

#include <fmt/core.h>

#include "support/fakes.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace kestan2 {
namespace {

using namespace testing;

struct Restore : Test {
    TemporaryFolder folder;
    FakeCalendar calendar;
    Db db{folder.path(), calendar};

    bool from(std::string body, int status = 200) {
        return restore(db, {false, status, std::move(body)}) == RestoreOutcome::restored;
    }
};

TEST_F(Restore, RefusesWhatIsNoCopyAndWritesNothing) {
    db.setPlayPoint(70);
    EXPECT_FALSE(from(R"({"point": 5})", 503));
    const struct {
        std::string body;
        RestoreOutcome outcome;
    } cases[] = {
        {"", RestoreOutcome::noAnswer},
        {"5", RestoreOutcome::noAnswer},
        {"[]", RestoreOutcome::noAnswer},
        {R"({"play_point": 5})", RestoreOutcome::noAnswer},
        {R"({"point": 5)", RestoreOutcome::noAnswer},
        {std::string(500'000, '[') + std::string(500'000, ']'), RestoreOutcome::noAnswer},
        // A copy, but one whose balances no balance can hold.
        {R"({"point": "many"})", RestoreOutcome::unreadable},
        {R"({"point": 1e30})", RestoreOutcome::unreadable},
        {R"({"point": 5, "play_point": 99999999999})", RestoreOutcome::unreadable},
    };
    for (const auto& [body, outcome] : cases) {
        EXPECT_EQ(restore(db, {false, 200, body}), outcome) << body.substr(0, 40);
    }
    EXPECT_EQ(restore(db, {.isError = true, .tooLarge = true}), RestoreOutcome::tooLarge);
    EXPECT_EQ(db.getPlayPoint().point, 70);
    EXPECT_EQ(db.getConfig().repair_flag, RepairFlag::unsettled);
}

TEST_F(Restore, SkipsEntriesThatWouldDoHarm) {
    db.addPlayDate();
    db.setPlayPoint(70);
    ASSERT_TRUE(from(R"({"point": 5, "ammo": 3, "issue": {"win": "2"},
        "buy": [7, {"gun_id": "", "item_id": "45acp", "buy_date": "2013/01/02 03:04:05"},
                {"gun_id": "m1911", "item_id": "no_such_item"}, {"gun_id": "../x", "item_id": "m1911_grip06"},
                {"gun_id": "g17", "item_id": "m1911_grip06"}, {"gun_id": "m1911", "item_id": "m1911_grip06"},
                {"gun_id": "g17", "item_id": "g17_trigger01"}],
        "custom": [{"gun_id": "m1911", "category": "grip", "item_id": "m1911_grip06"},
                   {"gun_id": "m1911", "category": "slide", "item_id": "../../secret"},
                   {"gun_id": "m1911", "category": "slide", "item_id": "m1911_slide99"},
                   {"gun_id": "m1911", "category": "trigger", "item_id": "m1911_grip06"},
                   {"gun_id": "g17", "category": "trigger_on", "item_id": "g17_trigger01_on"}],
        "daily_bonus": [{"y": "2013", "m": "04", "d": "5"}, {"y": 2013, "m": 1, "d": 2}, {"y": 2013, "m": 1, "d": 2},
                        {"y": 2013, "m": 13, "d": 1}],
        "unlock_gun": [{"gun_id": "a/b"}, {"gun_id": "ppk"}]})"));

    EXPECT_THAT(db.getItem(), UnorderedElementsAre(Field(&BuyHistoryRow::item_id, "45acp"),
                                                   Field(&BuyHistoryRow::item_id, "m1911_grip06"),
                                                   Field(&BuyHistoryRow::item_id, "g17_trigger01")));
    EXPECT_THAT(db.fittedItemIds("m1911"), ElementsAre("m1911_grip06"));
    EXPECT_THAT(db.fittedItemIds("g17"), ElementsAre("g17_trigger01_on"));
    EXPECT_EQ(db.getPlayDateCount(), 2);
    EXPECT_TRUE(db.selectUnlockGun("ppk") && !db.selectUnlockGun("a/b"));
    EXPECT_EQ(db.getPlayPoint().point, 0);
    EXPECT_EQ(db.getIssue().win, 2);
    EXPECT_EQ(db.getConfig().repair_flag, RepairFlag::restored);
}

// A copy that owes rounds owns none: the ammunition panel and the range show the stock as it is stored.
TEST_F(Restore, TakesAStockBelowNothingAsNone) {
    db.setAmmo("45acp", 70);
    ASSERT_TRUE(from(R"({"point": 0, "ammo": [{"item_id": "919parabellum", "stock_ammo": -40},
                                              {"item_id": "45acp", "stock_ammo": "-1"}]})"));
    EXPECT_EQ(db.getStockAmmo("919parabellum"), 0);
    EXPECT_EQ(db.getStockAmmo("45acp"), 0);
}

TEST_F(Restore, KeepsEachPurchaseOnceAndNoLongerAListOfThemThanOfTheRest) {
    const auto entry = [](const char* gunId, const char* itemId, const std::string& date) {
        return fmt::format(R"({{"gun_id": "{}", "item_id": "{}", "buy_date": "{}"}},)", gunId, itemId, date);
    };
    // A megabyte of one part, and each box of ammunition and the unlimited ammunition twice.
    std::string buy = entry("", "45acp", "2013/01/02 03:04:05") + entry("", "45acp", "2013/01/02 03:04:06") +
                      entry("", "45acp", "2013/01/02 03:04:05") + entry("", "45acp_unlimited", "2013/01/03") +
                      entry("", "45acp_unlimited", "2013/01/04");
    while (buy.size() < 1'000'000) buy += entry("m1911", "m1911_grip06", "2013/01/02 03:04:05");
    ASSERT_TRUE(from(R"({"point": 5, "buy": [)" + buy + "7]}"));
    EXPECT_EQ(db.getItemId("m1911_grip06").size(), 1u);
    EXPECT_EQ(db.getItemId("45acp").size(), 2u);
    EXPECT_EQ(db.getItemId("45acp_unlimited").size(), 1u);

    // As many boxes as any player could have bought, and as many again.
    buy.clear();
    for (int second = 0; second < 4000; ++second) {
        buy +=
            entry("", "45acp",
                  fmt::format("2014/01/01 {:02}:{:02}:{:02}", second / 3600, second / 60 % 60, second % 60));
    }
    ASSERT_TRUE(from(R"({"point": 5, "buy": [)" + buy + "7]}"));
    EXPECT_EQ(db.getItemId("45acp").size(), 2u + 2000);
}

TEST_F(Restore, CountsEachEntryOnceAndFitsOnlyWhatIsOwned) {
    std::string buy;
    // The same box of ammunition, or the same fitting, over and over, then one real entry.
    for (int repeat = 0; repeat < 2500; ++repeat) {
        buy += R"({"gun_id": "", "item_id": "45acp", "buy_date": "2013/01/02 03:04:05"},)";
    }
    std::string custom, days;
    for (int repeat = 0; repeat < 2500; ++repeat) {
        custom += R"({"gun_id": "m1911", "category": "grip", "item_id": "m1911_grip06"},)";
        days += R"({"y": 2013, "m": 1, "d": 2},)";
    }
    ASSERT_TRUE(from(R"({"point": 5, "buy": [)" + buy +
                     R"({"gun_id": "m1911", "item_id": "m1911_grip06", "buy_date": "2013/01/02 03:04:06"}],
        "custom": [{"gun_id": "g17", "category": "trigger_on", "item_id": "g17_trigger01_on"},)" +
                     custom +
                     R"({"gun_id": "m1911", "category": "slide", "item_id": "m1911_slide01"},
                   {"gun_id": "m1911", "category": "grip", "item_id": "m1911_grip01"},
                   {"gun_id": "m1911", "category": "grip", "item_id": "m1911_grip06"}],
        "daily_bonus": [)" +
                     days + R"({"y": 2013, "m": 1, "d": 3}]})"));
    EXPECT_EQ(db.getItemId("45acp").size(), 1u);
    EXPECT_EQ(db.getItemId("m1911_grip06").size(), 1u);
    // A part that the copy fits but that was never bought stays off the gun, and the last of a place holds.
    EXPECT_THAT(db.fittedItemIds("m1911"), ElementsAre("m1911_grip06"));
    EXPECT_THAT(db.fittedItemIds("g17"), IsEmpty());
    EXPECT_EQ(db.getPlayDateCount(), 2);
}

TEST_F(Restore, UnlocksABonusGunOnceItsDayIsReached) {
    for (int day = 1; day <= 17; ++day) db.setPlayDate(2013, 1, day);
    ASSERT_TRUE(from(R"({"point": 0, "daily_bonus": [{"y": 2013, "m": 1, "d": 18}]})"));
    EXPECT_FALSE(db.selectUnlockGun("m2hb"));
    ASSERT_TRUE(from(R"({"point": 0, "daily_bonus": [{"y": 2013, "m": 1, "d": 19}]})"));
    EXPECT_TRUE(db.selectUnlockGun("m2hb"));
    EXPECT_FALSE(db.selectUnlockGun("m134"));
}

}  // namespace
}  // namespace kestan2
