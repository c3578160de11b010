#pragma once

#include <vector>

#include "overlay/fitting.h"
#include "overlay/gun_screen.h"

namespace kestan2 {

struct Game;

// The bar of five saved set-ups, and the dialog that loads and saves them. The dialog blocks no touches, so
// another slot can be picked while it shows.
class MemorySlots {
public:
    MemorySlots(Game& game, const GunScreen& screen, Fitting& fitting);

private:
    struct Slot {
        Node used, empty;
    };

    void addBar(const Node& bar);
    void addDialog();
    void addChoice(const std::string& name, float x, Action action);
    void openMemoryDialog(int slot);
    void closeDialog();
    void refreshMemorySlots() const;

    Game& game_;
    const GunRecord& gun_;
    Fitting& fitting_;
    std::vector<Slot> slots_;
    // Where a failure is told.
    Node view_;
    Node dialog_, text_;
    Step fadeOut_;
    int memory_selected = 0;
};

}  // namespace kestan2
