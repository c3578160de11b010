#include "range/hud.h"

#include "catalogue/items.h"
#include "ui/game.h"
#include "ui/round_icon_row.h"

namespace kestan2::range {
namespace {

constexpr float columnX = 52;
// The column begins below the place of the play-point popup.
constexpr float columnTop = 44;
constexpr float windY = 200;
constexpr float scoreShiftY = 20, windShiftY = 100;
// Against the sunlit scene the figures need smoked glass behind them.
constexpr Color glass{2, 10, 11, 222};

Vec2 plateSize(float windAt) {
    return {88, windAt + 22 - columnTop};
}

void fadeIn(const Node& caption) {
    caption.show().setAlpha(0).to({.alpha = 1, .time = 200ms});
}

}  // namespace

Hud::Hud(const Visit& visit, const Weapon& weapon)
    : visit_(visit), weapon_(weapon), layer_(visit.layers.group_footer_info) {
    plate_ =
        layer_.addRect({{}, plateSize(windY)}, glass).setAnchor(anchor::top).moveTo({columnX, columnTop});
    plate_.setStroke(1, colors::teal.faded(0.7f));
    layer_.addImage(sharedImage("shooting_bt_available")).moveTo({columnX, columnTop + 13});
    clock_ =
        layer_.addText("", 35, colors::paleTeal).setId("timeUpNum.l").setAlpha(0.8f).moveTo({columnX, 87});
    tenths_ = layer_.addText("", 25).setId("timeUpNum.s").setAlpha(0.8f).hide();
    showTime(roundTime);

    own_ = addCounters("YOU", "", windY - 96);
    own_.name.hide();
    opponent_ = addCounters("OPP", "_opp", windY + 10);
    opponent_.group.hide();
    addWind();
    addGunLine();
    addCaptions();
}

Hud::Counters Hud::addCounters(const std::string& name, const std::string& idSuffix, float y) const {
    const Node group = layer_.addGroup().moveTo({columnX, y});
    const auto addCounter = [&](const std::string& icon, const std::string& id, float row) {
        group.addImage(sharedImage("shooting_bt_target_" + icon)).moveTo({-21, row});
        return group.addText("0", 20, colors::paleTeal).setId(id + idSuffix).setAlpha(0.8f).moveTo({17, row});
    };
    return {group, group.addText(name, 20), addCounter("nor", "scoreNum.np", 26),
            addCounter("spl", "scoreNum.sp", 56)};
}

void Hud::addWind() {
    wind_ = layer_.addGroup().moveTo({columnX, windY});
    imgL_ = wind_.addImage(sharedImage("shooting_bt_wind_l")).setAlpha(0);
    imgR_ = wind_.addImage(sharedImage("shooting_bt_wind_r"));
    imgText_ = wind_.addText("1", 15, colors::paleTeal).setId("windNum").moveTo({0, 6});
}

void Hud::addGunLine() const {
    const GunRecord& gun = visit_.gun;
    const IconRow row = items::getItem(gun.ItemId)->rangeIcons;
    const RoundIconRow icons(layer_, gun, {20, DspH - row.offset + 30}, row.spacing);
    const Node stock =
        layer_.addText("", 14, colors::paleTeal).setId("info_ammo_num").setAnchor(anchor::topLeft);
    stock.moveTo({icons.end(), 422});
    const auto pose = [icons, stock, &ammunition = weapon_.ammunition()](Millis) {
        icons.show(ammunition.isChambered, ammunition.magazineNum);
        stock.setText(stockText(ammunition.stockNum));
    };
    pose({});
    visit_.scope.eachFrame(pose);

    layer_.addText(guns::title(gun), 20, colors::paleTeal)
        .setId("info_gunname")
        .setAnchor(anchor::left)
        .moveTo({13, 464});
    layer_.addRect({{13, 475}, {DspW - 158, 2}}, colors::teal).setId("info_gunnameline");
}

void Hud::addCaptions() {
    const auto add = [](const Node& parent, const std::string& name) {
        return parent.addImage(sharedImage("shooting_str_" + name)).setId(name).moveTo(screenCentre).hide();
    };
    dryCaptions_ = layer_.addGroup();
    reload_ = add(dryCaptions_, "reload");
    nostock_ = add(dryCaptions_, "nostock");
    timeup_ = add(layer_, "timeup");
    visit_.scope.eachFrame([this](Millis) { poseCaptions(); });
}

void Hud::poseCaptions() {
    if (std::exchange(showsDry_, weapon_.hasRunDry()) == weapon_.hasRunDry()) return;
    if (showsDry_) return fadeIn(weapon_.ammunition().stockNum > 0 ? reload_ : nostock_);
    reload_.to({.alpha = 0, .time = 200ms});
}

void Hud::showTime(int timeLeft, int tenthLeft) const {
    clock_.setText(std::to_string(timeLeft)).setMaxWidth(80);
    tenths_.setText("." + std::to_string(tenthLeft));
}

void Hud::showHits(Side side, const Tally& tally) const {
    const Counters& counters = side == Side::myself ? own_ : opponent_;
    counters.np.setText(std::to_string(tally.np.num));
    counters.sp.setText(std::to_string(tally.sp.num));
}

void Hud::showOpponent() const {
    own_.group.moveBy({0, scoreShiftY});
    own_.name.show();
    opponent_.group.show();
    wind_.moveBy({0, windShiftY});
    plate_.setSize(plateSize(wind_.y()));
}

void Hud::windTimer() const {
    Random& random = visit_.game.random;
    const auto blowsRight = static_cast<float>(random.between(0, 1));
    imgL_.to({.alpha = 1 - blowsRight, .time = 1000ms});
    imgR_.to({.alpha = blowsRight, .time = 1000ms});
    imgText_.setText(std::to_string(random.between(0, 10)));
}

void Hud::showTimeUp(Action then) const {
    dryCaptions_.hide();
    fadeIn(timeup_);
    visit_.scope.after(2000ms, [this, then = std::move(then)] {
        timeup_.hide();
        then();
    });
}

}  // namespace kestan2::range
