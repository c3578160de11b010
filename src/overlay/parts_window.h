#pragma once

#include <vector>

#include "overlay/filter_row.h"
#include "overlay/fitting.h"
#include "overlay/gun_screen.h"
#include "ui/pager.h"

namespace kestan2 {

// The window that lists the gun's bought parts. Taps change only its own choice, until that is applied. It
// keeps its page and filters from one opening to the next.
class PartsWindow {
public:
    PartsWindow(Game& game, const GunScreen& screen, Fitting& fitting);

    void open();
    // True to the end of the fade-out.
    bool is_customing() const { return window_.visible(); }

private:
    struct Tile {
        const ItemRecord* item = nullptr;
        Node equippedMark;
    };

    void addButtons();
    void filterAgain();
    void buildPartTiles();
    void refreshUpdateButton() const;
    void addTile(const ItemRecord& item);
    // Shows the marks of the chosen parts, and no others.
    void refreshMarks(Millis fade) const;
    void apply();
    void close();

    Game& game_;
    const GunScreen& screen_;
    Fitting& fitting_;
    PartChoice choice_;
    Node window_;
    FilterRow categories_, colours_;
    Pager pager_;
    Node update_, noParts_, shield_;
    std::vector<Tile> tiles_;
    Step stripFade_;
};

}  // namespace kestan2
