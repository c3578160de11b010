#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "ui/gun_state.h"

namespace kestan2 {

// What a gun scene lends its overlay: the display groups that they share, and the gun's state.
struct GunScreen {
    // Makes the groups in `view`, in their order.
    GunScreen(const Node& view, const GunState& state);

    // Moves `GunBox` to `place`, as far as its zoom allows.
    void panTo(Vec2 place) const;

    const GunState& state;
    Node view;
    // The faint scan line behind everything.
    Node scan_sub;
    // Pans and zooms. It holds the four groups after it, from the bottom up.
    Node GunBox, Background, ExtractCase, Gun, Help;
    Node Scan, Info, Menu, Memory_slot, Memory, Custom, Custom_toast, Header, Footer;

    // The shadow, flashes and beams in `Gun`, which a picture of the gun leaves out. The scene lists them.
    std::vector<Node> hiddenInCapture;
};

// The point that `GunBox` zooms about, and its place at rest.
inline constexpr Vec2 gunBoxHome{800, 200};

// How the help guide's arrow tells the player to work a control.
enum class Gesture { tap, up, down, left, right };

// The control that the help guide should point at, in the space of `GunBox`.
struct HelpTarget {
    Vec2 at;
    Gesture gesture = Gesture::tap;
    // The part of the gun that lies under the point, by the name of its image.
    std::string control;

    bool operator==(const HelpTarget&) const = default;
};

}  // namespace kestan2
