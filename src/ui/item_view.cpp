#include "ui/item_view.h"

#include "catalogue/ratings.h"
#include "engine/text.h"

namespace kestan2 {

void addStarRatings(const Node& parent, const ItemRecord& item, const StarLayout& layout) {
    if (!hasStarRating(item)) return;
    constexpr Color amber{255, 200, 64};
    const auto addRow = [&](const char* label, double value, Vec2 at) {
        parent.addText(label, layout.size).setAnchor(anchor::topLeft).moveTo(at);
        parent.addText(starRating(value), layout.size, amber)
            .setAnchor(anchor::topLeft)
            .moveTo(at + layout.toStars);
    };
    addRow("Accuracy", item.Accuracy, layout.at);
    addRow("Stable", item.Stable, layout.at + Vec2{0, layout.rowHeight});
}

void addSummary(const Node& parent, const ItemRecord& item, Language language, Vec2 topLeft, float width) {
    parent.addText("SUMMARY", 14).setAnchor(anchor::topLeft).moveTo(topLeft);
    Vec2 at = topLeft + Vec2{0, 30};
    for (const std::string& line : split(items::getText(item, language), "\n")) {
        parent.addText(line, 12).setMaxWidth(width).setAnchor(anchor::topLeft).moveTo(at);
        at.y += 20;
    }
}

Node addFramedPicture(const Node& parent, const ItemRecord& item) {
    const Node group = parent.addGroup().setId("window_large");
    group.addImage("shared/images/window_large.png");
    group.addImage(items::largePicture(item));
    return group;
}

}  // namespace kestan2
