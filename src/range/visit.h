#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "range/rules/loadout.h"
#include "range/rules/score.h"

namespace kestan2 {
struct Game;
}

namespace kestan2::range {

// The display groups of the range, from the bottom up.
struct Layers {
    explicit Layers(const Node& view);

    // The world, which moves with the aim.
    Node group_move_area;
    Node group_line_noise, group_reticle, group_shadow, group_right_area;
    // The menu bar.
    Node baseGroup;
    Node group_footer_info;
    // The result boards, and above them the other windows.
    Node group_window, group_toast;
};

// What every piece of the range is lent, for one visit.
class Visit {
public:
    Visit(Game& game, const Node& view, const GunRecord& gun);

    // Rewards are shown some time after they are earned. This gives the step that hands one over; if the
    // visit ends before that has run, `settle` runs it. Either way it runs once.
    Action owe(Action reward);
    void settle();

    void gotoGunDetail() const;

    Game& game;
    const GunRecord& gun;
    const Loadout loadout;
    const Layers layers;
    // Ends with the visit.
    const Scope scope;

private:
    std::vector<Action> owed_;
};

// The path of a picture that is the same in both languages.
std::string sharedImage(std::string_view stem);

Node addCancelButton(const Visit& visit, const Node& window, std::string id, Vec2 at, Action action);

}  // namespace kestan2::range
