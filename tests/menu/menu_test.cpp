#include "menu/menu.h"

#include "catalogue/infos.h"
#include "catalogue/items.h"
#include "support/rig.h"
#include "ui/gun_state.h"

namespace kestan2 {
namespace {

using namespace testing;

constexpr Rect listWindow{{150, 55}, {500, 364}};

Node textNode(const Node& under, std::string_view text) {
    if (under.text() == text) return under;
    for (const Node& child : under.children()) {
        if (const Node found = textNode(child, text)) return found;
    }
    return {};
}

struct Menu : Test, Rig {
    Menu() { open(Page::gunlist); }

    void closePanel() {
        tap("close_button");
        run(400ms);
    }
    bool inList(std::string_view text) {
        const Rect place = textNode(game().stage.root(), text).bounds();
        return listWindow.contains(place.topLeft) && listWindow.contains(place.topLeft + place.size);
    }
};

TEST_F(Menu, EveryPanelCoversTheScreenUntilItsCloseButtonIsPressed) {
    for (const char* icon : {"menu_kp", "menu_info", "menu_ammo", "menu_history", "menu_config"}) {
        SCOPED_TRACE(icon);
        tap(icon);
        tap("menu_return");
        tap({20, 300});
        run(1s);
        EXPECT_TRUE(shown("windowBg"));
        closePanel();
        EXPECT_FALSE(shown("windowBg"));
        EXPECT_EQ(game().page, Page::gunlist);
    }

    tap("menu_return");
    tap("menu_kp");
    run(1s);
    EXPECT_EQ(game().page, Page::top);
    EXPECT_FALSE(shown("windowBg"));
}

TEST_F(Menu, TheOldestNewsCanBeReachedByFingerAndTheNewestByWheel) {
    tap("menu_info");
    const InfoRecord& oldest = infos::getInfos().back();
    EXPECT_FALSE(inList(oldest.date));
    for (int i = 0; i < 5; ++i) drag({400, 400}, {400, 80});
    run(1s);
    EXPECT_TRUE(inList(oldest.date));

    for (int i = 0; i < 30; ++i) send(Wheel{screenCentre, 1});
    run(1s);
    EXPECT_TRUE(inList(infos::getNewInfo().date));
}

TEST_F(Menu, FlashNewsCountsAsReadOnceShown) {
    db().setConfigInfoId(1);
    db().setConfigLang(Language::ja);
    createFlashInfo(game());
    EXPECT_TRUE(sees(infos::getNewInfo().bodyJP));
    EXPECT_EQ(db().getConfig().read_info_id, infos::getNewInfo().InfoId);
    closePanel();
    EXPECT_FALSE(shown("info_window"));
}

TEST_F(Menu, HistoryShowsDatesAsStoredAndUnknownThingsByTheirIds) {
    db().addHistory("", "45acp", true, "2013/04/05 14:03:27");
    db().addHistory("lost_gun", "lost_part", false, "2013/04/06 09:00:00");
    tap("menu_history");
    const std::string price = std::to_string(items::getItem("45acp")->Amount) + " KP";
    EXPECT_THAT(texts(), IsSupersetOf<std::string>(
                             {"Ammo", ".45ACP", "2013/04/05 14:03:27", price, "lost_gun", "lost_part"}));
    EXPECT_LT(textNode(game().stage.root(), "lost_part").bounds().top(),
              textNode(game().stage.root(), "Ammo").bounds().top());
}

TEST_F(Menu, TheAmmunitionPanelShowsTheCountsOfTheGunOnScreen) {
    db().addHistory("", items::unlimitedId("50ae"), true, "");
    const GunState gun{._gun_info = *guns::getGun("m1911"), .StockAmmo = 4321, .StockAmmoGl = 7};
    createMenu(game(), game().stage.root(), {}, &gun);
    tap("menu_ammo");
    EXPECT_TRUE(inList("4321"));
    EXPECT_TRUE(inList("Unlimited"));
    EXPECT_EQ(db().getStockAmmo("40gl"), 7);
}

TEST_F(Menu, SettingsAreStoredAtOnceAndTakeEffectOnClosing) {
    db().setProfile("ACE", "", "JP");
    tap("menu_config");
    for (const char* id : {"vibrate_off2", "smoke_off2", "sound_off2", "bgm_off2", "lang_jp2", "sn_on1"}) {
        tap(id);
    }
    const ConfigRow stored = db().getConfig();
    EXPECT_FALSE(stored.vibrate || stored.smoke || stored.sound || stored.bgm);
    EXPECT_FALSE(db().getProfile());
    EXPECT_THAT(music(), IsEmpty());
    EXPECT_TRUE(game().config.smoke);

    tap("bgm_on2");
    EXPECT_THAT(music(), SizeIs(1));
    closePanel();
    EXPECT_FALSE(game().config.smoke);
    tap("menu_config");
    EXPECT_TRUE(sees("* 言語"));
    EXPECT_TRUE(shown("smoke_off1") && shown("smoke_on2") && shown("lang_jp1"));
}

TEST_F(Menu, ASettingThatCannotBeStoredDoesNotShowAsChanged) {
    refuseWrites("UPDATE ON config2");
    tap("menu_config");
    tap("smoke_off2");
    EXPECT_TRUE(shown("smoke_on1"));
}

TEST_F(Menu, AnInviteIdIsFetchedOnceAndThenKept) {
    network.answer("/api/invite/?", R"({"error": 0, "invite_key": "12345678"})");
    tap("menu_kp");
    tap("btn_invite");
    tap("review");
    EXPECT_THAT(phone.openedUrls, ElementsAre("market://details?id=com.example.kestan2"));
    closePanel();
    closePanel();

    tap("menu_kp");
    EXPECT_TRUE(sees("Invite key: 12345678"));
    tap("btn_invite");
    EXPECT_TRUE(sees("Your invite ID "));
    EXPECT_THAT(network.urls("/api/invite/?"), ElementsAre("http://game.test/api/invite/?uid=device-1"));
}

TEST_F(Menu, AFailedInviteSaysWhyAndStoresNothing) {
    tap("menu_kp");
    for (const auto& [answer, words] : {std::pair{R"({"error": 1})", "Server busy"},
                                        {R"({"error": 0})", "Please check a network"},
                                        {"<html>", "Please check a network"}}) {
        network.answer("/api/invite/?", answer);
        tap("btn_invite");
        EXPECT_TRUE(sees(words)) << answer;
        run(5400ms);
        EXPECT_FALSE(sees("Invite failed."));
    }
    EXPECT_FALSE(db().getInvite());
}

TEST_F(Menu, RewardsOfferOnlyWhatIsNotInstalled) {
    const auto openRewards = [this](const std::string& answer) {
        network.answer("chkapprove", answer);
        tap("menu_kp");
        tap("btn_reward");
    };
    openRewards(R"({"dls": [{"dlName": "ferngrove", "approved": "1", "gain": "0"},
                            {"dlName": "tilecharm", "approved": 0, "gain": 0}]})");
    EXPECT_FALSE(shown("ferngrove"));
    tap("tilecharm");
    EXPECT_THAT(phone.openedUrls, ElementsAre("market://details?id=com.example.tilecharm"));
    EXPECT_EQ(network.urls().back(),
              "http://reward.test/api/reward/add/?dl=tilecharm&a=kestan2&device_id=device-1");
    EXPECT_EQ(db().getPlayPoint().point, 0);
    closePanel();

    openRewards(R"({"dls": [{"dlName": "ferngrove", "approved": 1, "gain": 1}]})");
    EXPECT_TRUE(sees("No application now."));
    closePanel();

    openRewards(R"({"dls": 7})");
    EXPECT_FALSE(sees("No application now.") || shown("tilecharm"));
}

// Each entry stands for the product that it names, letter for letter, wherever it is in the answer.
TEST_F(Menu, RewardsOfferOnlyTheProductsThatTheGamePromotes) {
    network.answer("chkapprove", R"({"dls": [{"dlName": "tilecharm", "approved": 0, "gain": 0},
                                             {"dlName": "ferngrove", "approved": 1, "gain": 1}]})");
    tap("menu_kp");
    tap("btn_reward");
    EXPECT_TRUE(shown("tilecharm"));
    EXPECT_FALSE(shown("ferngrove"));
    closePanel();

    network.answer("chkapprove", R"({"dls": [{"dlName": "Ferngrove", "approved": 0, "gain": 0},
                                             {"dlName": "tilecharm ", "approved": 0, "gain": 0}]})");
    tap("menu_kp");
    tap("btn_reward");
    EXPECT_FALSE(shown("ferngrove") || shown("tilecharm"));
    EXPECT_TRUE(sees("No application now."));
}

}  // namespace
}  // namespace kestan2
