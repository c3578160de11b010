#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/guns.h"
#include "engine/node.h"

namespace kestan2 {

// A gun's rounds as a row of icons: the chamber, if the gun shows one, and then each place of the magazine.
class RoundIconRow {
public:
    RoundIconRow() = default;
    RoundIconRow(const Node& parent, const GunRecord& gun, Vec2 first, float spacing);

    // Where one more icon would stand.
    float end() const { return end_; }
    void show(bool isChambered, int inMagazine) const;

private:
    // The chamber is place 0.
    struct Icon {
        int place;
        Node full, ready, none;
    };

    std::vector<Icon> icons_;
    float end_ = 0;
    // What the icons show, which a frame that shows the same leaves as it is.
    mutable std::optional<std::pair<bool, int>> shown_;
};

// "x 12" or "x Unlimited", for a stock as a scene holds it.
std::string stockText(int held);

}  // namespace kestan2
