#include "ui/keypad.h"

#include "ui/button.h"

namespace kestan2 {

TypedRow::TypedRow(const Node& parent, const Layout& layout)
    : row_(parent.addGroup().moveTo(layout.first)), layout_(layout) {}

void TypedRow::type(char character) const {
    const std::size_t standing = row_.children().size();
    if (standing == layout_.longest) return;
    row_.addText({character}, layout_.size)
        .setMaxWidth(layout_.spacing)
        .setX(layout_.spacing * static_cast<float>(standing));
}

void TypedRow::erase() const {
    if (const auto characters = row_.children(); !characters.empty()) characters.back().remove();
}

std::string TypedRow::text() const {
    std::string text;
    for (const Node& character : row_.children()) text += character.text();
    return text;
}

void addKeypad(Game& game, const Node& parent, Vec2 firstKey, const TypedRow& row) {
    constexpr float keySpacing = 65;
    const auto addKey = [&](const std::string& id, Vec2 cell, Action action) {
        addButton(game, parent,
                  {.id = id,
                   .image = "shared/images/keys/iv_" + id + ".png",
                   .at = firstKey + cell * keySpacing,
                   .action = std::move(action),
                   .style = {.actsOn = ActsOn::lift}});
    };
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string id = std::to_string(digit);
        const Vec2 cell = digit == 0 ? Vec2{0.5, 3} : Vec2{(digit - 1) % 3, (digit - 1) / 3};
        addKey(id, cell, [row, id] { row.type(id.front()); });
    }
    addKey("del", {2, 3}, [row] { row.erase(); });
}

}  // namespace kestan2
