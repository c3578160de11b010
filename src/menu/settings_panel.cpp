#include <array>

#include "menu/panel_frame.h"
#include "menu/panels.h"
#include "ui/button.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr Vec2 origin{DspW / 2 - 230, DspH / 2 - 165};
constexpr float rowSpacing = 50;

// A row with two places, of which one is selected.
struct Switch {
    std::string id;
    Localised label;
    float size = 18;
    bool firstSelected = true;
    std::function<void(bool first)> store;
    std::array<std::string, 2> places{"on", "off"};
};

std::optional<Music> musicOf(Page page) {
    switch (page) {
    case Page::top: return Music::top;
    case Page::gunlist: return Music::gunlist;
    case Page::shop: return Music::shop;
    case Page::range: return Music::range;
    default: return std::nullopt;
    }
}

void switchMusic(Game& game, bool on) {
    game.db.setConfigBgm(on);
    if (!game.db.getConfig().bgm) {
        for (Music music : {Music::top, Music::shop, Music::range, Music::gunlist}) {
            game.sound.stopAudio(music);
        }
    } else if (const auto music = musicOf(game.page)) {
        game.sound.playAudio(*music);
    }
}

std::vector<Switch> switches(Game& game) {
    const ConfigRow& config = game.config;
    Db& db = game.db;
    return {
        {"vibrate",
         {"* Vibration of firing", "* 発砲時の振動"},
         20,
         config.vibrate,
         [&db](bool on) { db.setConfigVibrate(on); }},
        {"smoke",
         {"* Gun smoke", "* 発砲時の煙"},
         20,
         config.smoke,
         [&db](bool on) { db.setConfigSmoke(on); }},
        {"sound",
         {"* Other gun sound", "* バックグラウンドの発砲音"},
         18,
         config.sound,
         [&db](bool on) { db.setConfigSound(on); }},
        {"bgm", {"* BGM", "* ミュージック"}, 18, config.bgm, [&game](bool on) { switchMusic(game, on); }},
        {"lang",
         {"* Language", "* 言語"},
         18,
         config.lang == Language::en,
         [&db](bool english) { db.setConfigLang(english ? Language::en : Language::ja); },
         {"en", "jp"}},
    };
}

void addLabel(const Node& row, std::string text, float size) {
    row.addText(std::move(text), size).setAnchor(anchor::left).setMaxWidth(290);
}

void addSwitch(Game& game, const Node& row, const Switch& choice) {
    addLabel(row, game.text(choice.label), choice.size);
    const std::array images{row.addGroup().setX(300), row.addGroup().setX(380)};
    const auto show = [images, choice](bool first) {
        for (std::size_t i = 0; i < images.size(); ++i) {
            const bool selected = (i == 0) == first;
            images[i].removeChildren();
            images[i]
                .addImage("shared/images/config_" + choice.places[i] +
                          (selected ? "_true.png" : "_false.png"))
                .setId(choice.id + "_" + choice.places[i] + (selected ? "1" : "2"))
                .setAnchor(anchor::left);
        }
    };
    show(choice.firstSelected);
    for (const bool first : {true, false}) {
        makeButton(game, images[first ? 0 : 1], [&game, show, first, store = choice.store] {
            if (game.db.transaction([&] { store(first); })) show(first);
        });
    }
}

void addProfileReset(Game& game, const Node& row) {
    addLabel(row, game.text({"* ScreenName Reset", "* プロファイルのリセット"}), 18);
    const Node reset =
        row.addImage("shared/images/config_reset.png").setId("sn_on1").setAnchor(anchor::left).setX(310);
    if (game.db.getProfile()) {
        makeButton(game, reset, [&game] { game.db.deleteProfile(); });
    } else {
        reset.setAlpha(0.35);
    }
}

}  // namespace

void createConfig(Game& game) {
    const Node panel = openPanel(game, {.top = "config"});
    const Localised notice{"Change of language needs the reboot of an application.",
                           "言語の変更はアプリの再起動が必要です"};
    panel.addText(game.text(notice), 16).setAnchor(anchor::left).moveTo(origin - Vec2{0, 9});
    panel.addRect(Rect::around({DspW / 2, origin.y + 5}, {470, 1}), colors::teal);

    Vec2 place = origin + Vec2{0, 35};
    for (const Switch& choice : switches(game)) {
        addSwitch(game, panel.addGroup().moveTo(place), choice);
        place.y += rowSpacing;
    }
    if (game.page != Page::range) addProfileReset(game, panel.addGroup().moveTo(place));
}

}  // namespace kestan2
