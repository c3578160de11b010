#include "overlay/overlay_fixture.h"

namespace kestan2 {
namespace {

class Footer : public OverlayTest {
protected:
    // One letter for each icon: Ready, Full, or a dot for an empty place.
    std::string icons() {
        rig.run(16ms);
        std::string row;
        for (std::size_t seen = 0; row.size() == seen++;) {
            const std::string number = std::to_string(seen);
            if (rig.shown("info_ammo_ready_" + number)) row += 'R';
            if (rig.shown("info_ammo_" + number)) row += 'F';
            if (rig.shown("info_ammo_none_" + number)) row += '.';
        }
        return row;
    }

    std::string textOf(std::string_view id) {
        rig.run(16ms);
        return rig.shown(id).text();
    }
};

TEST_F(Footer, ShowsTheRoundsInChamberAndMagazine) {
    arriveAt("m1911");
    EXPECT_TRUE(rig.sees("COLT M1911 / .45ACP"));
    scene().state._magazine_ammo_num = 7;
    EXPECT_EQ(icons(), ".FFFFFFF");
    scene().state._magazine_ammo_num = 2;
    scene().state._is_ammo_loaded = true;
    EXPECT_EQ(icons(), "RFF.....");
    EXPECT_TRUE(rig.shown("info_fire_false"));
    scene().state._cockMode = CockMode::full;
    rig.run(16ms);
    EXPECT_TRUE(rig.shown("info_fire_true"));

    arriveAt("derringer");
    scene().state._magazine_ammo_num = 1;
    EXPECT_EQ(icons(), "F.");
    arriveAt("m84");
    EXPECT_EQ(icons(), "");
}

TEST_F(Footer, CountFollowsTheStockAlone) {
    const struct {
        const char* gun;
        int stock, grenades;
        const char* text;
    } cases[] = {
        {"g17", 1234, 0, "x 1234"},
        {"g17", heldUnlimitedStock - 5, 0, "x Unlimited"},
        {"m4a1", 90, 3, "x 90 (40mmHE x 3)"},
        {"m4a1", 90, heldUnlimitedStock, "x 90 (40mmHE x Unlimited)"},
        {"m16a4", 90, 3, "x 90"},
        {"rpg7", 1, 0, "x Unlimited"},
        {"m84", 1, 0, ""},
    };
    for (const auto& [gun, stock, grenades, text] : cases) {
        arriveAt(gun);
        scene().state.StockAmmo = stock;
        scene().state.StockAmmoGl = grenades;
        EXPECT_EQ(textOf("info_ammo_num"), text) << gun;
    }
}

TEST_F(Footer, NamesTheFireModeInThePlayersLanguage) {
    using enum SelectorMode;
    const struct {
        const char* gun;
        SafetyMode safety;
        SelectorMode selector;
        Localised text;
    } cases[] = {
        {"m4a1", SafetyMode::lock, full, {"is safety", "セイフティがかかっています"}},
        {"m4a1", SafetyMode::unlock, full, {"full-auto shot", "フルオートショット"}},
        {"m4a1", SafetyMode::unlock, none, {"single shot", "シングルショット"}},
        {"famas", SafetyMode::unlock, none, {"is safety", "セイフティがかかっています"}},
        {"89", SafetyMode::unlock, burst, {"burst shot", "3"}},
    };
    for (const auto& [gun, safety, selector, text] : cases) {
        arriveAt(gun);
        scene().state._safetyMode = safety;
        scene().state._selectorMode = selector;
        for (const Language language : {Language::en, Language::ja}) {
            rig.game().config.lang = language;
            EXPECT_EQ(textOf("info_gunmode"), text.in(language)) << gun;
        }
    }
}

}  // namespace
}  // namespace kestan2
