#include "mechanics/trigger_guard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/stage.h"

namespace kestan2::mechanics {
namespace {

// How far beyond the trigger's picture the opening of a guard may reach: four fingertips.
constexpr int farthest = 128;

// A part's picture where it lies at rest.
struct Laid {
    PictureRef picture;
    Rect box;

    // Whether it hides the middle of the unit square at `corner`: a haze, such as the shading inside a guard,
    // does not.
    bool hides(Vec2 corner) const {
        const Vec2 middle = corner + Vec2{0.5f, 0.5f};
        return box.contains(middle) && picture->hasSolidInk({middle - box.topLeft, {}});
    }
};

std::optional<Laid> laidAtRest(Stage& stage, const Part& part) {
    PictureRef picture = stage.picture(part.node().imagePath());
    // A sheet of frames shows only one of them.
    if (!picture || part.node().size() != picture->size()) return std::nullopt;
    return Laid{std::move(picture), part.ink()};
}

// The unit squares about a trigger, and what each of them is.
class Grid {
public:
    enum class Cell : std::uint8_t { unknown, clear, hidden, trigger, guarded, open };

    Grid(const Rect& area, std::function<bool(Vec2)> hidden)
        : topLeft_(area.topLeft),
          columns_(static_cast<int>(std::ceil(area.size.x))),
          rows_(static_cast<int>(std::ceil(area.size.y))),
          hidden_(std::move(hidden)),
          cells_(static_cast<std::size_t>(columns_) * rows_) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Vec2 corner(int x, int y) const { return topLeft_ + Vec2{float(x), float(y)}; }

    // What lies there, from the walls, until it is found to be more.
    Cell& at(int x, int y) {
        Cell& cell = cells_[index(x, y)];
        if (cell == Cell::unknown) cell = hidden_(corner(x, y)) ? Cell::hidden : Cell::clear;
        return cell;
    }

    // Marks the clear space that reaches from (x, y) as guarded where the walls and the trigger enclose it,
    // and else as open.
    void enclose(int x, int y) {
        std::vector<std::pair<int, int>> reached{{x, y}};
        bool open = false;
        at(x, y) = Cell::guarded;
        for (std::size_t next = 0; next < reached.size() && !open; ++next) {
            const auto [fromX, fromY] = reached[next];
            for (const auto& [toX, toY] : neighbours(fromX, fromY)) {
                // It reaches the edge of the grid, or space already found open.
                if (!within(toX, toY) || at(toX, toY) == Cell::open) open = true;
                if (open) break;
                if (at(toX, toY) != Cell::clear) continue;
                at(toX, toY) = Cell::guarded;
                reached.emplace_back(toX, toY);
            }
        }
        if (!open) return;
        for (const auto& [eachX, eachY] : reached) at(eachX, eachY) = Cell::open;
    }

    static std::array<std::pair<int, int>, 4> neighbours(int x, int y) {
        return {{{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}};
    }
    bool within(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }

    // The guarded cells and those of the trigger, as runs along each row.
    std::vector<Rect> runs() {
        const auto kept = [&](int x, int y) {
            const Cell cell = cells_[index(x, y)];
            return cell == Cell::trigger || cell == Cell::guarded;
        };
        std::vector<Rect> strips;
        for (int y = 0; y < rows_; ++y) {
            for (int x = 0; x < columns_; ++x) {
                if (!kept(x, y)) continue;
                const int start = x;
                while (x < columns_ && kept(x, y)) ++x;
                strips.push_back({corner(start, y), {float(x - start), 1}});
            }
        }
        return strips;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * columns_ + x; }

    Vec2 topLeft_;
    int columns_;
    int rows_;
    std::function<bool(Vec2)> hidden_;
    std::vector<Cell> cells_;
};

}  // namespace

std::vector<Rect> guardAround(Stage& stage, const Part& trigger, const std::vector<const Part*>& walls) {
    const std::optional<Laid> blade = laidAtRest(stage, trigger);
    if (!blade) return {};
    std::vector<Laid> around;
    for (const Part* wall : walls) {
        if (auto laid = laidAtRest(stage, *wall)) around.push_back(std::move(*laid));
    }
    // In whole units of the drawing.
    const Rect near = trigger.ink();
    const Vec2 start{std::floor(near.left()) - farthest, std::floor(near.top()) - farthest};
    const Vec2 end{std::ceil(near.right()) + farthest, std::ceil(near.bottom()) + farthest};
    Grid grid({start, end - start}, [&](Vec2 corner) {
        return std::ranges::any_of(around, [&](const Laid& each) { return each.hides(corner); });
    });

    // Where the trigger shows, and the clear space beside it that is shut in all round.
    std::vector<std::pair<int, int>> shown;
    for (int y = farthest; y < grid.rows() - farthest; ++y) {
        for (int x = farthest; x < grid.columns() - farthest; ++x) {
            if (!blade->hides(grid.corner(x, y)) || grid.at(x, y) != Grid::Cell::clear) continue;
            grid.at(x, y) = Grid::Cell::trigger;
            shown.emplace_back(x, y);
        }
    }
    for (const auto& [x, y] : shown) {
        for (const auto& [besideX, besideY] : Grid::neighbours(x, y)) {
            if (grid.at(besideX, besideY) == Grid::Cell::clear) grid.enclose(besideX, besideY);
        }
    }
    return grid.runs();
}

}  // namespace kestan2::mechanics
