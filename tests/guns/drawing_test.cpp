#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "catalogue/guns.h"
#include "support/drawn_parts.h"

// What the pictures of a gun show while it works.
namespace kestan2 {
namespace {

// How far the parts of the gun hide the backdrop, on a grid of half units over everything that they draw:
// 0 where it shows whole, 1 where it is hidden.
class Coverage {
public:
    static constexpr float cell = 0.5f;

    explicit Coverage(const std::vector<DrawnPart>& parts) {
        Rect area = parts.front().node.bounds();
        for (const DrawnPart& part : parts) area = area.united(part.node.bounds());
        origin_ = area.topLeft;
        columns_ = static_cast<int>(std::ceil(area.size.x / cell));
        rows_ = static_cast<int>(std::ceil(area.size.y / cell));
        clear_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 1);
        for (const DrawnPart& part : parts) {
            const Rect box = part.node.bounds();
            const int left = static_cast<int>((box.left() - origin_.x) / cell);
            const int top = static_cast<int>((box.top() - origin_.y) / cell);
            const int right =
                std::min(columns_, static_cast<int>(std::ceil((box.right() - origin_.x) / cell)));
            const int bottom =
                std::min(rows_, static_cast<int>(std::ceil((box.bottom() - origin_.y) / cell)));
            for (int row = std::max(0, top); row < bottom; ++row) {
                for (int column = std::max(0, left); column < right; ++column) {
                    clear_[index(column, row)] *= 1 - part.alphaAt(centreOf(column, row)) / 255.0f;
                }
            }
        }
    }

    // Where the backdrop shows through a slit no higher than `highest` units between what is drawn above it
    // and below it, as boxes of neighbouring columns. A box under two units wide is left out: it is where the
    // smoothing of two edges that nearly stand upright meets.
    std::vector<Rect> slits(float highest) const {
        std::vector<Rect> found;
        for (int column = 0; column < columns_; ++column) {
            for (int row = 0; row < rows_;) {
                int end = row + 1;
                while (end < rows_ && !solid(column, end)) ++end;
                // Only the rows between two solid ones: a run to the last row stands open below.
                const int gap = end - row - 1;
                if (solid(column, row) && end < rows_ && gap > 0 && gap * cell <= highest &&
                    std::any_of(&clear_[index(column, row + 1)], &clear_[index(column, end)],
                                [](float clear) { return clear > 0.5f; })) {
                    const Rect slit{centreOf(column, row + 1) - Vec2{cell, cell} * 0.5f,
                                    Vec2{cell, gap * cell}};
                    const auto left = std::ranges::find_if(found, [&](const Rect& box) {
                        return box.right() == slit.left() && box.top() == slit.top() &&
                               box.size.y == slit.size.y;
                    });
                    left == found.end() ? found.push_back(slit) : void(left->size.x += cell);
                }
                row = end;
            }
        }
        std::erase_if(found, [](const Rect& slit) { return slit.size.x < 2; });
        return found;
    }

private:
    // Column by column, as the slits are sought.
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(row);
    }
    Vec2 centreOf(int column, int row) const { return origin_ + Vec2{column + 0.5f, row + 0.5f} * cell; }
    bool solid(int column, int row) const { return clear_[index(column, row)] < 0.1f; }

    Vec2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<float> clear_;
};

std::string describe(const std::vector<Rect>& slits) {
    std::string text;
    for (const Rect& slit : slits) {
        text += fmt::format(" ({}, {}) {} by {};", slit.left(), slit.top(), slit.size.x, slit.size.y);
    }
    return text;
}

// What shows of the backdrop through narrow gaps in the gun, the way it is drawn now, but for the gaps in the
// parts that are there to be looked through, such as a peep sight's aperture.
std::string slitsIn(Rig& rig, const Shooter& shooter, const std::string& gunId,
                    const std::vector<std::string_view>& seenThrough = {}) {
    std::vector<Rect> slits = Coverage(drawnParts(rig, shooter, gunId, Drawn::all)).slits(6);
    for (const std::string_view name : seenThrough) {
        const Rect part = shooter.part(name).bounds();
        std::erase_if(slits,
                      [&](const Rect& slit) { return part.contains(slit.topLeft + slit.size * 0.5f); });
    }
    return describe(slits);
}

// Works the gun through every pose of its action, with two rounds in it, and calls `expect` in each: at rest,
// at steps of a pull of the handle to the end of its `travel`, at every frame of a burst, and held open by
// the last shot.
template <typename Expect>
void workTheAction(Rig& rig, const std::string& gunId, float travel, Expect expect) {
    rig.db().setAmmo(guns::getGun(gunId)->ItemId, 2);
    Shooter shooter(rig, gunId);
    expect(shooter, "at rest");

    const Vec2 handle = shooter.spotOn("slide");
    rig.press(handle);
    constexpr int steps = 7;
    for (int step = 1; step <= steps; ++step) {
        const float back = travel * static_cast<float>(step) / steps;
        rig.move(handle + shooter.rearward(back));
        expect(shooter, fmt::format("{} back", back));
    }
    rig.release();
    rig.run(600ms);

    rig.press(shooter.spotOn("trigger"));
    for (Millis time = 0ms; time < 300ms; time += rig.options.frame) {
        rig.run(rig.options.frame);
        expect(shooter, fmt::format("{} ms into the burst", time.count()));
    }
    rig.release();
    rig.run(600ms);
    ASSERT_EQ(shooter.shots(), 2);
    ASSERT_TRUE(shooter.part("slidestop_on").showing());
    expect(shooter, "held open");
}

// The operating rod runs outside the receiver and along the top of the stock, so that when it goes back it
// bares what lay under it; the bolt goes back inside the receiver. Nothing of the backdrop shows through the
// rifle at rest, at any depth of a pull, at any moment of a burst, or while the last shot holds it open, and
// the bolt never shows behind the receiver's heel.
TEST(Drawing, TheM14ShowsNoBackdropThroughItselfAsItsActionWorks) {
    Rig rig;
    workTheAction(rig, "m14", 84, [&](const Shooter& shooter, const std::string& when) {
        EXPECT_EQ(slitsIn(rig, shooter, "m14"), "") << when;
        EXPECT_GE(shooter.part("bolt").bounds().left(), shooter.part("reciever_upper").bounds().left())
            << when;
    });
}

// The bullpup's charging handle runs in a slot along the fore-end. One sees into the receiver through the
// slot, not through the rifle, wherever the handle stands in it; only the rear sight's aperture is open.
TEST(Drawing, TheTar21ShowsNoBackdropThroughItsHandleSlotAsItsActionWorks) {
    Rig rig;
    workTheAction(rig, "tar21", 90, [&](const Shooter& shooter, const std::string& when) {
        EXPECT_EQ(slitsIn(rig, shooter, "tar21", {"rearsight"}), "") << when;
    });
}

}  // namespace
}  // namespace kestan2
