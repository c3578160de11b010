#include "overlay/overlay_fixture.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Customising : public OverlayTest {
protected:
    // Seven parts, so that the first bought is alone on the second page.
    Customising() {
        for (const char* part :
             {"grip01", "reciever02", "muzzle01", "magazine01", "trigger01", "slide02", "slide01"}) {
            rig.db().addHistory("g17", std::string("g17_") + part, false, rig.db().dateText());
        }
        visit("g17");
    }

    // Taps each, and waits out what it sets moving.
    void tapAll(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            rig.tap(id);
            rig.run(400ms);
        }
    }

    void waitOutRescan() { rig.run(2800ms); }
    std::vector<std::string> stored() { return rig.db().fittedItemIds("g17"); }
    bool listed(const std::string& id) { return rig.seesImage(id + "_s.jpg"); }

    // From now on the store refuses to put the trigger's second piece into `table`.
    void refuseLastRowOf(const std::string& table) {
        rig.refuseWrites("INSERT ON " + table + " WHEN NEW.category = 'trigger_on'");
    }
};

TEST_F(Customising, ApplyingStoresPartsWithTheirPiecesAndRebuildsOnce) {
    tapAll({"menu_customize", "g17_slide01", "g17_slide02", "g17_trigger01", "g17_muzzle01", "g17_muzzle01"});
    EXPECT_TRUE(rig.shown("equipped_g17_slide02"));
    EXPECT_FALSE(rig.shown("equipped_g17_slide01") || rig.shown("equipped_g17_muzzle01"));
    EXPECT_THAT(overlay().default_customList(), IsEmpty());

    rig.tap("custom_update");
    EXPECT_TRUE(overlay().takeRebuildRequest());
    // The fading window takes no touch.
    rig.tap("g17_muzzle01");
    rig.tap("custom_update");
    EXPECT_TRUE(overlay().is_customing());
    waitOutRescan();
    EXPECT_FALSE(overlay().takeRebuildRequest() || overlay().is_customing());
    EXPECT_THAT(stored(), UnorderedElementsAre("g17_slide02", "g17_trigger01", "g17_trigger01_on"));
    EXPECT_EQ(overlay().default_customList().at("trigger_on").item_id, "g17_trigger01_on");

    tapAll({"menu_customize", "g17_trigger01", "custom_update"});
    EXPECT_THAT(stored(), ElementsAre("g17_slide02"));
    EXPECT_EQ(playPoints(), 3 + 3);
}

TEST_F(Customising, AFittedPartShowsOnTheRealGunAndInItsThumbnail) {
    const auto thumbnailBytes = [&] { return file_size(rig.game().utils.savedThumbnail("g17")); };
    rig.open(Page::gunmain, {.gun_id = "g17"});
    waitOutRescan();
    const auto bare = thumbnailBytes();

    tapAll({"menu_customize", "g17_muzzle01", "custom_update"});
    waitOutRescan();
    EXPECT_TRUE(rig.seesImage("items/g17_muzzle01.png"));
    EXPECT_NE(thumbnailBytes(), bare);
}

TEST_F(Customising, ClosingKeepsTheGunAsItWasAndApplyingResetsModulePlaces) {
    tapAll({"menu_customize", "g17_slide01", "custom_update"});
    waitOutRescan();
    overlay().setModulePlaces({{"slide", {310, 120}}});
    tapAll({"menu_customize", "g17_slide02", "custom_close"});
    visit("g17");
    EXPECT_EQ(overlay().default_customList().at("slide"), (EquippedPart{"g17_slide01", 310, 120}));

    tapAll({"menu_customize", "g17_slide02", "custom_close", "menu_customize", "custom_update"});
    EXPECT_EQ(overlay().default_customList().at("slide"), EquippedPart{"g17_slide01"});
}

TEST_F(Customising, WindowPagesFiltersAndCoversTheButtons) {
    tapAll({"menu_customize", "menu_help_false"});
    EXPECT_FALSE(overlay().helpMode() || listed("g17_grip01"));
    rig.drag({560, 150}, {400, 150});
    rig.run(400ms);
    tapAll({"custom_close", "menu_customize"});
    EXPECT_TRUE(listed("g17_grip01"));
    EXPECT_FALSE(listed("g17_slide01") || rig.shown("equipped_g17_magazine01"));

    tapAll({"cst_cr_tn", "g17_slide01", "cst_ct_magazine"});
    EXPECT_TRUE(listed("g17_magazine01"));
    EXPECT_FALSE(listed("g17_slide01"));

    tapAll({"cst_ct_bipod", "custom_update"});
    EXPECT_TRUE(rig.sees("No custom parts."));
    tapAll({"cst_ct_all"});
    EXPECT_TRUE(rig.shown("equipped_g17_slide01"));
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(Customising, DetailDescribesThePartAndCoversTheWindow) {
    tapAll({"menu_customize", "detail_g17_trigger01"});
    EXPECT_TRUE(rig.sees("SUMMARY") && rig.sees("★★") && rig.seesImage("g17_trigger01.jpg"));
    tapAll({"g17_slide01", "item_detail_close"});
    EXPECT_FALSE(rig.sees("SUMMARY") || rig.shown("equipped_g17_slide01"));
}

TEST_F(Customising, MemorySlotsSaveAndLoadSetUps) {
    tapAll({"menu_customize", "g17_trigger01", "custom_update"});
    EXPECT_TRUE(overlay().takeRebuildRequest());
    waitOutRescan();
    tapAll({"memory05_off", "memory02_off"});
    EXPECT_TRUE(rig.sees("Select use memory 2"));
    EXPECT_FALSE(overlay().takesTouches());
    tapAll({"memory_toast_save"});
    EXPECT_TRUE(rig.shown("memory02") && rig.shown("memory05_off"));
    EXPECT_FALSE(overlay().takeRebuildRequest());

    tapAll({"memory05_off", "memory_toast_load"});
    EXPECT_THAT(stored(), IsEmpty());
    rig.run(1000ms);

    // A load in the middle of a scan starts it afresh.
    tapAll({"memory02", "memory_toast_load"});
    EXPECT_TRUE(overlay().takeRebuildRequest());
    EXPECT_THAT(stored(), UnorderedElementsAre("g17_trigger01", "g17_trigger01_on"));
    rig.run(2200ms);
    EXPECT_FALSE(overlay().takesTouches());
    rig.run(200ms);
    tapAll({"menu_customize"});
    EXPECT_TRUE(rig.shown("equipped_g17_trigger01"));
}

TEST_F(Customising, AnApplyThatTheStoreRefusesChangesAndPaysNothing) {
    rig.db().addCustom("g17", "slide", "g17_slide01");
    visit("g17");
    refuseLastRowOf("custom");
    tapAll({"menu_customize", "g17_slide02", "g17_trigger01", "custom_update"});
    EXPECT_THAT(stored(), ElementsAre("g17_slide01"));
    EXPECT_EQ(overlay().default_customList(), (CustomList{{"slide", {"g17_slide01"}}}));
    EXPECT_EQ(playPoints(), 3);
    EXPECT_TRUE(rig.sees("The parts could not be saved."));
    tapAll({"btn_close"});
    EXPECT_FALSE(rig.sees("could not be saved"));

    // A set-up loaded from memory is refused alike.
    rig.db().saveCustomeMemory("g17", 3, "trigger", "g17_trigger01");
    rig.db().saveCustomeMemory("g17", 3, "trigger_on", "g17_trigger01_on");
    tapAll({"memory03_off", "memory_toast_load"});
    EXPECT_THAT(stored(), ElementsAre("g17_slide01"));
    EXPECT_TRUE(rig.sees("The parts could not be saved."));
}

TEST_F(Customising, ASaveThatTheStoreRefusesKeepsTheOldSetUp) {
    rig.db().saveCustomeMemory("g17", 1, "slide", "g17_slide01");
    refuseLastRowOf("custom_memory");
    tapAll({"menu_customize", "g17_trigger01", "custom_update", "memory01_off", "memory_toast_save"});
    EXPECT_EQ(rig.db().getCustomeMemory("g17", 1), (CustomList{{"slide", {"g17_slide01"}}}));
    EXPECT_TRUE(rig.sees("The memory could not be saved."));
}

}  // namespace
}  // namespace kestan2
