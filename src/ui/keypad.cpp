#include "ui/keypad.h"

#include "ui/button.h"

namespace kestan2 {
namespace {

constexpr float keySpacing = 65;
constexpr float digitSpacing = 25;

}  // namespace

Keypad::Keypad(Game& game, const Node& parent, const Layout& layout)
    : row_(parent.addGroup().moveTo(layout.firstDigit)) {
    const auto addKey = [&](const std::string& id, Vec2 cell, Action action) {
        addButton(game, parent,
                  {.id = id,
                   .image = "shared/images/keys/iv_" + id + ".png",
                   .at = layout.firstKey + cell * keySpacing,
                   .action = std::move(action),
                   .style = {.actsOn = ActsOn::lift}});
    };
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string id = std::to_string(digit);
        const Vec2 cell = digit == 0 ? Vec2{0.5, 3} : Vec2{(digit - 1) % 3, (digit - 1) / 3};
        addKey(id, cell, [row = row_, id, most = layout.mostDigits] {
            const auto standing = std::ssize(row.children());
            if (standing < most) row.addText(id, 40).setX(digitSpacing * static_cast<float>(standing));
        });
    }
    addKey("del", {2, 3}, [row = row_] {
        if (const auto digits = row.children(); !digits.empty()) digits.back().remove();
    });
}

std::string Keypad::digits() const {
    std::string digits;
    for (const Node& digit : row_.children()) digits += digit.text();
    return digits;
}

}  // namespace kestan2
