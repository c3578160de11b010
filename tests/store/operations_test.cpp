#include "store/store_fixture.h"

namespace kestan2 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

class Store : public StoreFixture {
protected:
    Store() { start(); }

    static std::vector<std::string> itemIds(const auto& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row.item_id);
        return ids;
    }
};

TEST_F(Store, AFailedWriteUndoesItsWholeTransaction) {
    refuse("INSERT ON buy_history");
    const bool committed = db->transaction([&] {
        db->setPoint(1);
        EXPECT_FALSE(db->transaction([&] { db->addHistory("", "45acp", true, db->dateText()); }));
        db->setPlayPoint(2);
    });
    EXPECT_FALSE(committed);
    EXPECT_EQ(db->getPoint().point, 0);
    EXPECT_EQ(db->getPlayPoint().point, 0);

    EXPECT_TRUE(db->transaction([&] { EXPECT_TRUE(db->transaction([&] { db->setPoint(5); })); }));
    EXPECT_THAT(sql("SELECT point FROM point"), ElementsAre("5"));
}

TEST_F(Store, AnExceptionUndoesItsTransaction) {
    const auto work = [&] {
        db->setPoint(1);
        throw std::logic_error("interrupted");
    };
    EXPECT_THROW(static_cast<void>(db->transaction(work)), std::logic_error);
    db->addPoint(10);
    EXPECT_THAT(sql("SELECT point FROM point"), ElementsAre("10"));
}

TEST_F(Store, AClosedStoreCommitsNothing) {
    db->close();
    EXPECT_FALSE(db->transaction([&] { db->setPoint(1); }));
    EXPECT_THAT(db->getItem(), IsEmpty());
}

TEST_F(Store, ListsBoughtPartsNewestFirstThroughTheFilters) {
    for (const char* id : {"m870_stock01", "m500_grip01", "ak47_bipod01", "withdrawn01"}) {
        db->addHistory("g", id, false, "");
    }
    db->addHistory("", "45acp", true, "");
    db->addHistory("another", "m870_slide01", false, "");
    const auto listed = [&](const char* category, const char* colour) {
        return itemIds(db->getItemNotAmmoSort("g", category, colour));
    };

    EXPECT_THAT(listed("cst_ct_all", "cst_cr_all"),
                ElementsAre("withdrawn01", "ak47_bipod01", "m500_grip01", "m870_stock01"));
    EXPECT_THAT(listed("cst_ct_all", "cst_cr_etc"), ElementsAre("m500_grip01", "m870_stock01"));
    EXPECT_THAT(listed("cst_ct_all", "cst_cr_bk"), ElementsAre("ak47_bipod01"));
    EXPECT_THAT(listed("cst_ct_grip", "cst_cr_all"), ElementsAre("m500_grip01"));
    EXPECT_THAT(listed("cst_ct_grip", "cst_cr_bk"), IsEmpty());
    EXPECT_THAT(itemIds(db->getItemAmmo()), ElementsAre("45acp"));
    EXPECT_EQ(db->getItem().at(0).item_id, "m870_slide01");
    EXPECT_EQ(db->getItemId("m870_slide01").at(0).gun_id, "another");
}

TEST_F(Store, AnUnlimitedStockIsNeverOverwritten) {
    db->useAmmo("45acp");
    EXPECT_EQ(db->getHeldAmmo("45acp"), 599);
    EXPECT_EQ(db->getStockAmmo("unknown"), 0);

    db->addHistory("", "45acp_unlimited", true, "");
    EXPECT_EQ(db->getStockAmmo("45acp"), -999);
    EXPECT_EQ(db->getHeldAmmo("45acp"), 9990000);
    db->setAmmo("45acp", 9989000);
    db->addAmmo("45acp", 600);

    const std::vector<AmmoRow> panel = db->getAmmo();
    EXPECT_EQ(panel.at(0).num, 1199);
    EXPECT_THAT(panel, Contains(Field(&AmmoRow::isUnlimited, true)).Times(1));
    EXPECT_THAT(itemIds(panel), testing::Each(Not(testing::AnyOf("pg7vl", "35rocket"))));
}

TEST_F(Store, FittingReplacesAPartWhollyOrNotAtAll) {
    db->addCustom("m4a1", "module_upper_b", "old");
    db->addCustom("m4a1", "stock", "stock");
    db->addCustom("acr", "module_upper_b", "other");
    db->updateCustomPosition("m4a1", "module_upper_b", 310.5, 120);
    EXPECT_EQ(db->selectCustom("m4a1").at(0).cx, 310.5);

    db->addCustom("m4a1", "module_upper_b", "new");
    EXPECT_THAT(db->selectCustom("m4a1"), testing::Each(Field(&CustomRow::cx, 0)));
    refuse("INSERT ON custom");
    db->addCustom("m4a1", "module_upper_b", "refused");
    EXPECT_THAT(db->fittedItemIds("m4a1"), ElementsAre("stock", "new"));

    db->removeCustomAll("m4a1");
    EXPECT_THAT(sql("SELECT gun_id FROM custom"), ElementsAre("'acr'"));
}

TEST_F(Store, MemorySlotsAreKeptByGunAndNumber) {
    db->saveCustomeMemory("g17", 1, "slide", "first");
    db->saveCustomeMemory("g17", 1, "slide", "second");
    db->saveCustomeMemory("g17", 4, "muzzle", "can");
    db->saveCustomeMemory("g26", 4, "muzzle", "can");
    EXPECT_THAT(db->getCustomeMemory("g17", 1), ElementsAre(Pair("slide", EquippedPart{"second"})));

    db->resetCustomeMemory("g17", 4);
    EXPECT_THAT(db->getCustomeMemoryAll("g17"), ElementsAre(1));
    EXPECT_THAT(db->getCustomeMemoryAll("g26"), ElementsAre(4));
}

TEST_F(Store, AnAwardIsDueOnceADayAndItsStreakCrossesTheMonth) {
    clock = std::chrono::local_days{std::chrono::year{2013} / 2 / 28};
    sql("INSERT INTO pp_date VALUES (1, 'm9', '2', '2013', '2', '28', 4, 0)");
    EXPECT_FALSE(db->getPlayPointDate("m9", AwardOccasion::gunStart));
    EXPECT_TRUE(db->getPlayPointDate("m9", AwardOccasion::helpOn));
    EXPECT_TRUE(db->getPlayPointDate("g17", AwardOccasion::gunStart));

    clock += std::chrono::days{1};
    EXPECT_TRUE(db->getPlayPointDate("m9", AwardOccasion::gunStart));
    EXPECT_EQ(db->getPlayPointDaily(), 0);
    db->addPlayPointDate("", AwardOccasion::gunCustom);
    EXPECT_FALSE(db->getPlayPointDate("", AwardOccasion::gunCustom));
    EXPECT_THAT(sql("SELECT gun_id, timing, y, m, d, days FROM pp_date WHERE id = 2"),
                ElementsAre("'other'|'11'|'2013'|'3'|'1'|5"));
}

TEST_F(Store, ALoginDayCountsOnce) {
    db->setPlayDate(2013, 4, 4);
    EXPECT_FALSE(db->getPlayDateNow());
    db->addPlayDate();
    EXPECT_EQ(db->addPlayDate().D, 5);
    EXPECT_EQ(db->getPlayDate(), 2);
    EXPECT_THAT(sql("SELECT y, m, d FROM play_date"), ElementsAre("'2013'|'4'|'4'", "'2013'|'4'|'5'"));
}

TEST_F(Store, EachSettingHasItsOwnColumn) {
    db->setConfigBgm(false);
    db->setConfigSmoke(false);
    db->setConfigLang(Language::ja);
    db->setConfigInfoId(23);
    db->setConfigStartingCount();
    db->setConfigRepaire(RepairFlag::invited);
    EXPECT_THAT(db->getConfig(), testing::FieldsAre(1, true, false, true, false, Language::ja, "", "", 23, 1,
                                                    RepairFlag::invited, secondsSinceEpoch()));
    db->setConfigSound(false);
    EXPECT_THAT(sql("SELECT sound, vibrate FROM config2"), ElementsAre("0|1"));
    db->setConfigVibrate(false);
    EXPECT_FALSE(db->getConfig().vibrate);
}

TEST_F(Store, ThePlayersRecordsOutliveARestart) {
    EXPECT_FALSE(db->getProfile() || db->getInvite() || db->getTutorial() || db->getUdid() ||
                 db->getUpdater(150));
    EXPECT_TRUE(db->isLocked(*guns::getGun("m134")));
    db->setProfile("first", "", "");
    db->setProfile("O'Neil); --", "", "");
    db->setInvite("old");
    db->setInvite("007");
    db->setAllIssue(1, 2, 3, 4);
    db->setIssue(MatchOutcome::dis);
    db->setItemLevel("m870", "m870_stock01", 2);
    db->setItemLevel("m870", "m870_stock01", 3);
    db->addPlayPoint(40);
    db->setUnlockGun("m134");
    db->doneTutorial();
    db->doneUpdater(150);
    db->setUdid("device");

    start();
    EXPECT_EQ(db->getProfile().value().nickname, "O'Neil); --");
    EXPECT_EQ(db->getInvite().value().invite_key, "007");
    EXPECT_THAT(db->getIssue(), testing::FieldsAre(1, 1, 2, 4, 4, secondsSinceEpoch()));
    EXPECT_EQ(db->getItemLevel("m870_stock01"), 3);
    EXPECT_EQ(db->getPlayPoint().point, 40);
    EXPECT_FALSE(db->isLocked(*guns::getGun("m134")));
    EXPECT_TRUE(db->getTutorial() && db->getUdid() && db->getUpdater(150));
    EXPECT_THAT(sql("SELECT version FROM updater"), ElementsAre("'150'"));
    EXPECT_EQ(db->getNowUpdater(), 150);

    db->deleteProfile();
    start({.main_get_new_updata = true});
    EXPECT_FALSE(db->getProfile() || db->getUpdater(150));
}

}  // namespace
}  // namespace kestan2
