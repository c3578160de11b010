#include "ui/reticle.h"

namespace kestan2 {
namespace {

constexpr std::string_view glyphs = "456789ABCDEFGHIJKLMNO";
constexpr int shortestRow = 5;
constexpr int longestRow = shortestRow + static_cast<int>(glyphs.size()) - 1;
constexpr int rowsPerBlock = 6;
constexpr Vec2 cell{6, 8};

class Typist {
public:
    Typist(Node group, Random& random, const Rect& box)
        : group_(std::move(group)), random_(random), box_(box) {
        step();
    }

private:
    // One draw both picks the glyph and decides whether its row is long enough.
    void step() {
        const int drawn = random_.between(shortestRow, longestRow);
        if (drawn < column_) {
            column_ = 1;
            ++row_;
        }
        if (row_ > rowsPerBlock) {
            group_.removeChildren();
            row_ = 1;
        }
        if (column_ == 1 && row_ == 1) {
            origin_ = {between(box_.left(), box_.right()), between(box_.top(), box_.bottom())};
        }

        group_.addText(std::string(glyphs.substr(drawn - shortestRow, 1)), 10)
            .setAnchor(anchor::topLeft)
            .moveTo(origin_ + cell * Vec2{column_++, row_})
            .setAlpha(0)
            .to({.alpha = 1, .time = 30ms, .onComplete = [this] { step(); }});
    }

    int between(float low, float high) {
        return random_.between(static_cast<int>(low), static_cast<int>(high));
    }

    Node group_;
    Random& random_;
    Rect box_;
    Vec2 origin_;
    int column_ = 1;
    int row_ = 1;
};

}  // namespace

Node TextAnime(const Node& parent, Random& random, float alpha, const Rect& box) {
    const Node group = parent.addGroup().setPivot(screenCentre).setAlpha(alpha);
    group.own<Typist>(group, random, box);
    return group;
}

}  // namespace kestan2
