#include "screens/page_frame.h"

namespace kestan2 {
namespace {

// Up to the first icon of the menu bar.
constexpr float titleWidth = 340;

}  // namespace

Node addBackground(const Node& view) {
    return view.addRect(screenArea, colors::black);
}

MenuBar addHeader(Game& game, const Node& view, Header header) {
    const Node group = view.addGroup();
    group.addImage(header.image).setId("header").moveTo({DspW / 2, 32});
    group.addText(std::move(header.title), 24)
        .setId("header_text")
        .setMaxWidth(titleWidth)
        .setAnchor(anchor::topLeft)
        .moveTo({120, 20});
    return createMenu(game, group, std::move(header.returnTo));
}

void addDivider(const Node& parent, Vec2 centre) {
    parent.addRect(Rect::around(centre, {330, 2}), colors::teal);
}

Action opening(const Node& entry, Action open) {
    return [entry, restingAlpha = entry.alpha(), open = std::move(open)] {
        entry.setAlpha(0.5);
        // A move asked for while this screen is still arriving is dropped, and the entry must recover.
        entry.scope().after(500ms, [=] { entry.setAlpha(restingAlpha); });
        open();
    };
}

}  // namespace kestan2
