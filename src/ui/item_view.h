#pragma once

#include "catalogue/items.h"
#include "engine/node.h"

// The pieces of an item's description, for the shop and the parts window.
namespace kestan2 {

struct StarLayout {
    // The top left of the first label.
    Vec2 at{350, 240};
    float size = 14;
    // From a label to its stars, and to the next label.
    Vec2 toStars{70, 0};
    float rowHeight = 20;
};

// "Accuracy" and "Stable" with their stars. An item that has neither gets nothing.
void addStarRatings(const Node& parent, const ItemRecord& item, const StarLayout& layout = {});

// The heading "SUMMARY" with the item's lines below it, none wider than `width`.
void addSummary(const Node& parent, const ItemRecord& item, Language language, Vec2 topLeft, float width);

// The large picture in its frame, as a group centred on (0, 0).
Node addFramedPicture(const Node& parent, const ItemRecord& item);

}  // namespace kestan2
