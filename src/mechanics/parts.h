#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "ui/gun_state.h"

namespace kestan2::mechanics {

using Names = std::vector<std::string>;
using TouchHandler = std::function<void(const Touch&)>;

// A test of what is fitted to the gun.
struct Fitted {
    std::string slot;
    // Item ids. Without any, every item of the slot counts.
    Names anyOf;

    bool holds(const CustomList& fitted) const;
};

// A part shows the image with this suffix while all the conditions hold.
struct Variant {
    std::string part;
    std::string suffix;
    std::vector<Fitted> when;
};

// A part that wears a piece of what another slot holds: the picture of that item with the suffix, while the
// condition holds, and otherwise its own, whatever is fitted under its own name.
struct Dressing {
    std::string part;
    Fitted from;
    std::string suffix;
};

// A way to work a part. While it is not active, touches go to what lies below.
struct Control {
    TouchHandler handler;
    std::function<bool()> active;
};

// One image of the gun. It lies as it is drawn until a mechanism poses it, and each frame's pose starts
// afresh. Points are in the drawing's coordinates, and the moves of one frame add up in their order.
class Part {
public:
    Part(std::string name, const Node& gun);

    // Only before a turn, unless both factors are equal.
    Part& stretch(Vec2 factors, Vec2 about);
    Part& turn(float degrees, Vec2 about);
    Part& shift(Vec2 step);
    // A shift that comes after all other moves, for riding on something that slides.
    Part& ride(Vec2 step);
    Part& show(bool visible);
    Part& fade(float alpha);
    Part& tint(Color color);

    // For a thin blade or spur that moves under the finger: touches count from further off.
    Part& widenReach();
    // Shows a picture from outside the gun's drawing, whatever is fitted.
    Part& usePicture(std::string_view path, Vec2 centre);

    // A light on a rail has two.
    std::vector<Control> controls;

    const std::string& name() const { return name_; }
    const Node& node() const { return node_; }
    // The box around what the part draws at rest.
    const Rect& ink() const { return ink_; }
    // It shows an item that the player has fitted.
    bool fitted() const { return fitted_; }

private:
    friend class Parts;

    struct Pose {
        Vec2 position;
        Vec2 ride;
        Vec2 scale{1, 1};
        float angle = 0;
        float alpha = 1;
        bool visible = true;
        Color tint;
    };

    std::string name_;
    Node node_;
    Rect ink_;
    bool fitted_ = false;
    bool inDrawing_ = true;
    Vec2 restingPlace_;
    Pose pose_;
};

using PartList = std::vector<std::reference_wrapper<Part>>;

// The stack of images that a gun is.
class Parts {
public:
    Parts(const Node& gun, const Names& drawOrder);

    bool has(std::string_view name) const;
    // Throws when the definition names a part that it does not list.
    Part& operator[](std::string_view name);
    PartList all(const Names& names);

    // Gives each part the image of what is fitted.
    void dress(Stage& stage, std::string_view gunId, const CustomList& fitted,
               const std::vector<Variant>& variants, const std::vector<Dressing>& dressings = {});
    // Hands the poses to the display, and starts the next frame's.
    void showPoses();

private:
    std::deque<Part> parts_;
};

}  // namespace kestan2::mechanics
