#include "overlay/parts_window.h"

#include <array>

#include "overlay/daily_award.h"
#include "overlay/part_detail.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr int tilesPerPage = 6;

constexpr std::array categoryFilters{"cst_ct_all",      "cst_ct_receiver", "cst_ct_grip", "cst_ct_stock",
                                     "cst_ct_magazine", "cst_ct_option",   "cst_ct_gl",   "cst_ct_sd",
                                     "cst_ct_bipod",    "cst_ct_etc"};
constexpr std::array colourFilters{"cst_cr_all", "cst_cr_bk", "cst_cr_tn", "cst_cr_od",
                                   "cst_cr_sv",  "cst_cr_wh", "cst_cr_cm", "cst_cr_etc"};

Node withFrame(const Node& window) {
    window.addRect(screenArea, colors::black.faded(0.5)).setId("custom_window_bg").blockTouches();
    window.addImage("shared/images/custom_window.png").setId("custom_window").moveTo(screenCentre);
    return window.hide();
}

}  // namespace

PartsWindow::PartsWindow(Game& game, const GunScreen& screen, Fitting& fitting)
    : game_(game),
      screen_(screen),
      fitting_(fitting),
      choice_(fitting.default_customList()),
      window_(withFrame(screen.Custom)),
      categories_(game, window_, 326, categoryFilters, [this] { filterAgain(); }),
      colours_(game, window_, 375, colourFilters, [this] { filterAgain(); }),
      pager_(game, window_,
             {.arrows =
                  {.image = "shared/images/pager_m", .id = "custom_pager", .at = {20, 181}, .blinks = false},
              .dotsY = 277}) {
    pager_.swipeOn(window_.find("custom_window"));
    noParts_ = window_.addText("No custom parts.", 15).setId("custom_no_text").moveTo({400, 182});
    addButtons();
    shield_ = window_.addGroup().setHitArea(screenArea).blockTouches();
    buildPartTiles();
}

void PartsWindow::addButtons() {
    update_ = addButton(
        game_, window_,
        {.id = "custom_update",
         .image = game_.localImage("btn_update.png"),
         .at = {655, 374},
         .action = [this] { apply(); },
         .style = {.sound = soundBtnClick2, .dims = false, .enabled = [this] { return !tiles_.empty(); }}});
    addButton(game_, window_,
              {"custom_close", game_.localImage("btn_close.png"), {750, 374}, [this] { close(); }});
}

void PartsWindow::open() {
    choice_ = PartChoice(fitting_.default_customList());
    refreshMarks(0ms);
    refreshUpdateButton();
    shield_.hide();
    window_.setAlpha(1).show();
    for (const Node& group : {screen_.Memory_slot, screen_.Memory, window_, screen_.Custom_toast}) {
        group.toFront();
    }
}

void PartsWindow::filterAgain() {
    stripFade_.cancel();
    stripFade_ = pager_.strip().to({.alpha = 0, .time = 300ms, .onComplete = [this] { buildPartTiles(); }});
}

void PartsWindow::buildPartTiles() {
    pager_.strip().setAlpha(1).removeChildren();
    tiles_.clear();
    const std::string& gunId = screen_.state._gun_info.GunId;
    for (const BuyHistoryRow& row :
         game_.db.getItemNotAmmoSort(gunId, categories_.selected(), colours_.selected())) {
        if (const ItemRecord* item = items::getItem(row.item_id)) addTile(*item);
    }
    pager_.reset(pageCountFor(tiles_.size(), tilesPerPage));
    refreshUpdateButton();
}

void PartsWindow::refreshUpdateButton() const {
    update_.setAlpha(tiles_.empty() ? 0.5 : 1);
    noParts_.setVisible(tiles_.empty());
}

void PartsWindow::addTile(const ItemRecord& item) {
    const int index = static_cast<int>(tiles_.size());
    const int page = index / tilesPerPage;
    const Node tile = pager_.strip().addGroup().moveTo({120 + 110 * (index % tilesPerPage) + DspW * page, 0});

    tile.addImage("shared/images/window_small.png").setId("item_bg_" + std::to_string(index + 1)).setY(150);
    pager_.tapOn(tile.addImage(items::smallPicture(item)).setId(item.ItemId).setY(150), [this, &item] {
        choice_.toggle(item);
        refreshMarks(200ms);
    });
    tile.addText(item.ItemName, 12).setMaxWidth(106).setY(213);
    const Node mark = tile.addImage("shared/images/equipped.png").setId("equipped_" + item.ItemId).setY(150);
    addButton(game_, tile,
              {.id = "detail_" + item.ItemId,
               .image = game_.localImage("btn_detail_custom.png"),
               .at = {0, 240},
               .action = [this, &item] { showPartDetail(game_, screen_.view, item); },
               .style = {.actsOn = ActsOn::lift}});
    tiles_.push_back({&item, mark.setAlpha(choice_.holds(item) ? 1 : 0)});
}

void PartsWindow::refreshMarks(Millis fade) const {
    for (const auto& [item, mark] : tiles_) {
        mark.to({.alpha = choice_.holds(*item) ? 1 : 0, .time = fade, .easing = Easing::inQuad});
    }
}

void PartsWindow::apply() {
    update_.setAlpha(0.5);
    if (fitting_.applyEquippedParts(choice_)) {
        payDailyAward(game_, screen_.state._gun_info, AwardOccasion::gunCustom);
    } else {
        showNotStored(game_, screen_.view, notFittedText);
    }
    close();
}

void PartsWindow::close() {
    shield_.show();
    window_.to(
        {.alpha = 0, .time = 300ms, .easing = Easing::inQuad, .onComplete = [this] { window_.hide(); }});
}

}  // namespace kestan2
