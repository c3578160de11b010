#include "screens/screen_name.h"

#include <cctype>

#include "engine/text.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/game.h"
#include "ui/modal.h"

namespace kestan2 {
namespace {

constexpr std::size_t shortestName = 3;
constexpr std::string_view keyRows[] = {"1234567890-", "QWERTYUIOP@", "ASDFGHJKL+*", "ZXCVBNM._"};
constexpr float keySpacing = 61;

std::string keyImage(char character) {
    constexpr std::string_view signs = "-@+*._";
    constexpr const char* signNames[] = {"minus", "at", "plus", "ast", "dot", "us"};
    const std::size_t sign = signs.find(character);
    const std::string name = sign != signs.npos ? signNames[sign] : lowerCase({&character, 1});
    return "shared/images/keys/fk_" + name + ".png";
}

}  // namespace

ScreenNameScene::ScreenNameScene(Game& game, const Node& view, SceneParams params)
    : game_(game), view_(view), params_(std::move(params)) {
    game.playMusic(Music::profile);
    view.addRect(screenArea, colors::black).setId("bg").blockTouches();
    view.addImage("shared/images/profile_window.png").setId("profile_window").moveTo(screenCentre);

    const Localised lines[] = {
        {"Please input your screen name", "ニックネームを入力してください"},
        {"If screen name is set up, it can participate in an on-line game or ranking.",
         "設定するとオンライン対戦、ランキングに参加できます。"},
        {"Screen name  is reset by config. ", "ニックネームはコンフィグでリセット出来ます。"}};
    float y = 30;
    for (const Localised& line : lines) view.addText(game.text(line), 18).moveTo({DspW / 2, y += 20});

    nickname_ = TypedRow(view, {.first = {200, 140}, .spacing = 33, .size = 38, .longest = longestNickname});
    addKeyboard();

    view.addLine({40, DspH - 80}, {DspW - 40, DspH - 80}, 2, colors::teal);
    addKey("btn_ok", game.localImage("btn_ok.png"), {DspW / 2 - 70, DspH - 48}, [this] { confirm(); });
    addKey("btn_skip", game.localImage("btn_skip.png"), {DspW / 2 + 70, DspH - 48}, [this] { gotoRange(); });
    listenToKeyboard();
}

void ScreenNameScene::exitScene() {
    game_.sound.stopAudio(Music::profile);
}

void ScreenNameScene::addKeyboard() {
    Vec2 rowStart{76, DspH / 2 - 35}, at;
    for (const std::string_view row : keyRows) {
        at = std::exchange(rowStart, rowStart + Vec2{10, 52}) - Vec2{keySpacing, 0};
        for (const char character : row) {
            at.x += keySpacing;
            addKey({character}, keyImage(character), at, [this, character] { nickname_.type(character); });
        }
    }
    addKey("del", "shared/images/keys/fk_del.png", at + Vec2{111, 0}, [this] { nickname_.erase(); });
}

void ScreenNameScene::addKey(const std::string& id, const std::string& image, Vec2 at, Action action) {
    const Node key = addButton(game_, view_, {id, image, at, std::move(action), {.actsOn = ActsOn::lift}});
    if (id.size() == 1) keys_.emplace(id.front(), key);
    if (id == "del") keys_.emplace('\b', key);
    if (id == "btn_ok") keys_.emplace('\n', key);
}

void ScreenNameScene::listenToKeyboard() {
    game_.stage.typed.listen(view_.scope(), [this](const Typed& typed) {
        for (const char character : typed.text)
            press(static_cast<char>(std::toupper(static_cast<unsigned char>(character))));
    });
    game_.stage.keys.listen(view_.scope(), [this](const KeyPress& key) {
        if (key.down && key.key == Key::backspace) press('\b');
        if (key.down && key.key == Key::enter) press('\n');
    });
}

void ScreenNameScene::press(char key) const {
    // Apart from the mouse and from the keys that stand in for fingers elsewhere.
    constexpr int keyboardFinger = -100;
    const auto found = keys_.find(key);
    if (found == keys_.end()) return;
    const Vec2 at = found->second.bounds().centre();
    // Whatever covers the key, such as a toast, takes the press as it would a finger's.
    game_.stage.touch({Phase::began, at, keyboardFinger});
    game_.stage.touch({Phase::ended, at, keyboardFinger});
}

void ScreenNameScene::confirm() {
    const std::string nickname = nickname_.text();
    if (nickname.size() < shortestName) {
        const Localised rule{"Please input within 3 or more characters and 15 characters. ",
                             "3文字以上、15文字以内で入力してください。"};
        showToast(
            game_,
            {.lines = {{game_.text(rule), 16}}, .shownFor = 4000ms, .frame = "shared/images/toast_mini.png"});
        return;
    }
    // The player stays, to try again or to skip.
    if (!game_.db.transaction([&] { game_.db.setProfile(nickname, "", ""); })) {
        return showNotStored(game_, view_,
                             {"The nickname could not be saved.", "ニックネームを保存できませんでした"});
    }
    gotoRange();
}

void ScreenNameScene::gotoRange() const {
    game_.utils.moveScene(Page::range, {.effect = Effect::fade, .params = params_}, Caption::shown);
}

}  // namespace kestan2
