#pragma once

#include <vector>

#include "engine/node.h"
#include "ui/swipe.h"

namespace kestan2 {

struct Game;

// A row of cards of which three show at a time. Arrows and swipes move it by one card.
class Carousel {
public:
    // Adds so many empty cards to `parent`, and the arrows above them.
    Carousel(Game& game, const Node& parent, int count);
    Carousel(const Carousel&) = delete;
    Carousel& operator=(const Carousel&) = delete;

    // Groups to build the cards into, each about its own origin.
    const std::vector<Node>& cards() const { return cards_; }

    // Lets swipes on a node move the row. A level touch that moves nothing runs `onPick`.
    void swipeOn(const Node& node, Action onPress = {}, Action onPick = {});

private:
    Node addArrow(const Node& parent, int step);
    bool canMove(int step) const;
    bool move(int step);
    float cardX(int index) const;
    void showArrows();

    Game& game_;
    int count_;
    // The index of the leftmost card that shows.
    int first_ = 0;
    std::vector<Node> cards_;
    Node activePrev_;
    Node activeNext_;
};

}  // namespace kestan2
