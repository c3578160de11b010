#include "overlay/part_detail.h"

#include "ui/dialog.h"
#include "ui/game.h"
#include "ui/item_view.h"

namespace kestan2 {

void showPartDetail(Game& game, const Node& view, const ItemRecord& item) {
    constexpr float textWidth = 410;
    const Node popup = openModal(view, {.frame = "shared/images/cst_detail_window.png"});
    addFramedPicture(popup, item).setScale(0.9f).moveTo({185, 240});
    popup.addText(item.ItemName, 24).setMaxWidth(textWidth).setAnchor(anchor::topLeft).moveTo({350, 80});
    addSummary(popup, item, game.language(), {350, 120}, textWidth);
    addStarRatings(popup, item);
    addCloseButton(game, popup,
                   {.id = "item_detail_close",
                    .at = {550, 400},
                    .fade = {.time = 300ms},
                    .style = {.actsOn = ActsOn::lift}});
}

}  // namespace kestan2
