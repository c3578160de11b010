#include "support/rig.h"

namespace kestan2 {
namespace {

void type(Rig& rig, std::string_view characters) {
    for (const char character : characters) rig.tap(std::string{character});
}

// Whether the range that follows offers a match.
bool mayPlayOnline(Rig& rig) {
    EXPECT_TRUE(rig.runUntil([&] { return rig.game().page == Page::range; }));
    rig.run(500ms);
    EXPECT_TRUE(rig.sees("GLOCK 17"));
    return rig.shown("start_online_yes").alpha() == 1;
}

TEST(ScreenName, TakesThreeToFifteenCharacters) {
    Rig rig;
    rig.open(Page::screen_name, {.gun_id = "g17"});
    rig.tap("del");
    type(rig, "A_");
    rig.tap("btn_ok");
    EXPECT_TRUE(rig.sees("3 or more characters"));
    type(rig, "X");
    rig.run(4400ms);
    EXPECT_FALSE(rig.db().getProfile());

    type(rig, "-@+*.0123456789");
    rig.tap("del");
    rig.tap("btn_ok");
    EXPECT_TRUE(mayPlayOnline(rig));
    EXPECT_EQ(rig.db().getProfile().value().nickname, "A_-@+*.0123456");
}

TEST(ScreenName, TheKeyboardPressesTheKeysOnTheScreen) {
    Rig rig;
    rig.open(Page::screen_name, {.gun_id = "g17"});
    rig.send(Typed{"ab"});
    rig.send(KeyPress{Key::enter});
    rig.send(KeyPress{Key::enter, false});
    EXPECT_TRUE(rig.sees("3 or more characters"));
    // The toast covers the keys, as it would for a finger.
    rig.send(Typed{"zzz"});
    rig.run(4400ms);

    rig.send(Typed{"c!é7"});
    for (int i = 0; i < 2; ++i) rig.send(KeyPress{Key::backspace});
    rig.send(Typed{"d_1"});
    rig.send(KeyPress{Key::enter});
    EXPECT_TRUE(mayPlayOnline(rig));
    EXPECT_EQ(rig.db().getProfile().value().nickname, "ABD_1");
}

// A nickname that cannot be kept is said to be so, and the player may still skip to the range.
TEST(ScreenName, ANameThatCannotBeStoredIsToldOfAndTheScreenStays) {
    for (const auto& [language, words] : {std::pair{Language::en, "The nickname could not be saved."},
                                          {Language::ja, "ニックネームを保存できませんでした"}}) {
        Rig rig({.language = language});
        rig.open(Page::screen_name, {.gun_id = "g17"});
        rig.refuseWrites("INSERT ON profile");
        type(rig, "ABC");
        rig.tap("btn_ok");
        rig.run(1s);
        EXPECT_TRUE(rig.sees(words));
        EXPECT_EQ(rig.game().page, Page::screen_name);
        rig.tap("btn_close");
        rig.tap("btn_skip");
        EXPECT_FALSE(mayPlayOnline(rig));
        EXPECT_FALSE(rig.db().getProfile());
    }
}

TEST(ScreenName, SkippingStoresNothing) {
    Rig rig({.language = Language::ja});
    rig.open(Page::screen_name, {.gun_id = "g17"});
    EXPECT_TRUE(rig.sees("ニックネームを入力してください"));
    type(rig, "ABC");
    rig.tap("btn_skip");
    EXPECT_FALSE(mayPlayOnline(rig));
    EXPECT_FALSE(rig.db().getProfile());
}

}  // namespace
}  // namespace kestan2
