#include "screens/gunlist.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "catalogue/infos.h"
#include "catalogue/ratings.h"
#include "screens/page_frame.h"
#include "screens/unlock_window.h"
#include "ui/game.h"
#include "ui/pulse.h"
#include "ui/rating_bar.h"

namespace kestan2 {
namespace {

constexpr int cardsPerPage = 4;
constexpr int cardsPerRow = 2;
constexpr Vec2 thumbnailSize{279.6, 168};
constexpr double specScale = 0.8;
constexpr RatingBarStyle specBar{.size = {100 * specScale, 7}, .pixelsPerPoint = 1, .rest = {0, 40, 40}};

// The middle of the card's thumbnail, which is the origin of the card.
Vec2 cardPlace(int index) {
    const int place = index % cardsPerPage;
    return Vec2{230 + place % cardsPerRow * 350, 145 + place / cardsPerRow * 190} +
           Vec2{index / cardsPerPage, 0} * DspW;
}

// Counted along the whole strip.
int columnOf(int index) {
    return index / cardsPerPage * cardsPerRow + index % cardsPerRow;
}

// The first of the frames of a turn, at 60 a second, that shows the card's thumbnail; after the last frame
// if none does, since the strip may pass it between two.
int firstFrameShowing(int index, int fromPage, int toPage) {
    constexpr auto framePeriod = std::chrono::duration<double, std::milli>(1000.0 / 60);
    const float from = -DspW * static_cast<float>(fromPage - 1), to = -DspW * static_cast<float>(toPage - 1);
    const float left = cardPlace(index).x - thumbnailSize.x / 2, right = left + thumbnailSize.x;
    int frame = 0;
    for (; frame * framePeriod < Pager::slideTime; ++frame) {
        const float x =
            from + (to - from) * Pager::slidAt(std::chrono::duration_cast<Millis>(frame * framePeriod));
        if (x + right > 0 && x + left < DspW) break;
    }
    return frame;
}

void addName(const Node& card, const GunRecord& gun) {
    card.addText(guns::title(gun), 16)
        .setMaxWidth(328)
        .setAnchor(anchor::topLeft)
        .moveTo({-164, gun.AmmoName.empty() ? 65 : 85});
}

}  // namespace

GunlistScene::GunlistScene(Game& game, Node view, const SceneParams& params)
    : game_(game),
      view_(std::move(view)),
      background_(addBackground(view_)),
      pager_(
          game, view_,
          {.pageCount = pageCountFor(guns::getGunList().size(), cardsPerPage),
           .page = params.gunlist_now_page.value_or(game.gunlistNowPage),
           .onTurn = [this](int page) { showThumbnails(std::exchange(game_.gunlistNowPage, page), page); }}),
      cards_(pager_.strip().addGroup()),
      newMarks_(pager_.strip().addGroup()) {
    game.gunlistNowPage = pager_.page();
    game.playMusic(Music::gunlist);

    pager_.swipeOn(background_);
    int index = 0;
    for (const GunRecord& gun : guns::getGunList()) addCard(gun, cardPlace(index++));
    showThumbnails(pager_.page(), pager_.page());
    startPulse(newMarks_, {.easing = Easing::inOutQuad});
    addHeader(game, view_, {.title = game.text({"SELECT GUN", "銃の選択"}), .returnTo = {.page = Page::top}});

    if (game.db.getConfig().read_info_id < infos::getNewInfo().InfoId) createFlashInfo(game);
}

void GunlistScene::exitScene() {
    game_.sound.stopAudio(Music::gunlist);
}

void GunlistScene::addCard(const GunRecord& gun, Vec2 at) {
    const Node card = cards_.addGroup().setId("card_" + gun.GunId).moveTo(at);
    const bool locked = game_.db.isLocked(gun);
    addThumbnail(card, gun, locked);
    if (gun.NewFlag) newMarks_.addImage("shared/images/newgun.png").moveTo(at + Vec2{0, -57});
    if (locked) card.addImage("shared/images/lockgun.png").setId("lock").moveTo({-110, -50});
    if (gun.GameCenter && !game_.device.isAndroid()) {
        card.addImage("shared/images/logo_gamecenter_mini.png").setAlpha(0.3).moveTo({100, 53});
    }
    if (gun.Shooting) addSpecBars(card, gun);
    addName(card, gun);
    addDivider(card, {0, 80});
}

// Its picture comes with its page, and lies under the rest of the card.
void GunlistScene::addThumbnail(const Node& card, const GunRecord& gun, bool locked) {
    const Node thumbnail = card.addImage("").setId(gun.GunId).setSize(thumbnailSize);
    thumbnails_.push_back(thumbnail);
    if (locked) {
        pager_.tapOn(thumbnail, [this, &gun] { showUnlockCondition(game_, view_, gun); });
    } else {
        pager_.tapOn(thumbnail, opening(thumbnail, [this, &gun] { openGun(gun); }));
    }
}

// The strip slides past every page between the two, and shows the next one on as it stops. Their pictures
// are asked for in the order that its frames are likely to show them, and then those of the columns that it
// is likely to pass between two frames, in the order that it comes to them.
void GunlistScene::showThumbnails(int fromPage, int toPage) {
    const int first = std::min(fromPage, toPage) - 1, last = std::max(fromPage, toPage) + 1;
    std::vector<int> order(thumbnails_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [=](int index) {
        return std::pair{firstFrameShowing(index, fromPage, toPage),
                         toPage < fromPage ? -columnOf(index) : columnOf(index)};
    });
    for (const int index : order) {
        const int page = index / cardsPerPage + 1;
        const auto& gunId = guns::getGunList()[static_cast<std::size_t>(index)].GunId;
        const std::string path = page >= first && page <= last ? game_.utils.thumbnail(gunId) : "";
        thumbnails_[static_cast<std::size_t>(index)].setImage(path).setSize(thumbnailSize);
        if (!path.empty()) game_.graphics.expect(game_.stage.picture(path));
    }
}

void GunlistScene::addSpecBars(const Node& card, const GunRecord& gun) {
    const SpecRatings ratings = specRatings(gun, game_.db.fittedItemIds(gun.GunId), specScale);
    const Node bars = card.addGroup().setAlpha(0.8);
    bars.addRect({{-164, 32}, {98, 45}}, colors::black);
    float top = 36;
    for (const auto& [label, rating] : {std::pair{"P", ratings.power}, std::pair{"A", ratings.accuracy},
                                        std::pair{"R", ratings.recoil}, std::pair{"E", ratings.range}}) {
        bars.addText(label, 11).setAnchor(anchor::topLeft).moveTo({-161, top - 3});
        addRatingBar(bars, {-150, top}, rating, specBar).setId(label);
        top += 10;
    }
}

void GunlistScene::openGun(const GunRecord& gun) {
    game_.utils.moveScene(
        Page::gunmain,
        {.effect = Effect::crossFade, .params = {.gun_id = gun.GunId, .now_page = pager_.page()}},
        Caption::shown);
}

}  // namespace kestan2
