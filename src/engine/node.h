#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/graphics.h"
#include "engine/input.h"

namespace kestan2 {

class Stage;
struct NodeData;

// The point of an image, text or shape that stands at the node's position, as a share of its size.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace anchor

// Where a tween takes a node. Properties that are left out stay as they are.
struct Tween {
    std::optional<float> x, y, width, height, scale, xScale, yScale, alpha, rotation;
    // The values are amounts to add to the present ones.
    bool delta = false;
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing = Easing::linear;
    Action onStart;
    // Called once when `fraction` of the time has passed.
    struct {
        float fraction = 0;
        Action listener;
    } onFrac;
    Action onComplete;
};

// A run through the frames of a sheet, which are numbered from 0 along its rows.
struct Sequence {
    int frames = 1;
    // The time of one run.
    Millis period = 1000ms;
    int runs = Scope::forever;
    int startFrame = 0;
    Action onComplete;
};

// True keeps the touch: the finger's further events then come here, wherever it goes.
using TouchListener = std::function<bool(const Touch&)>;
// Draws content of its own kind, given the map from the node's space to the screen and its opacity.
using Painter = std::function<void(Graphics&, const Transform&, float alpha)>;

// A handle to an object of the display tree: a group, an image, a text or a shape. The tree owns the
// objects. Once one is removed, its handles do nothing and read as defaults, and its steps and listeners are
// gone. Setters return the handle, so that a layout reads as a chain:
//
//     view.addText("SELECT GUN", 24).setAnchor(anchor::topLeft).moveTo({120, 20});
class Node {
public:
    Node() = default;

    // False once the object has been removed.
    explicit operator bool() const { return data() != nullptr; }
    bool operator==(const Node& other) const { return data() == other.data(); }

    // --- Making children. Each comes on top of its siblings, centred on (0, 0) unless it says otherwise.

    Node addGroup() const;
    // `path` is relative to the assets, absolute, or empty. A missing picture is reported and shows nothing.
    Node addImage(std::string_view path) const;
    Node addText(std::string text, float size, Color color = colors::teal) const;
    // Stands at the centre of `area`.
    Node addRect(const Rect& area, Color fill) const;
    Node addCircle(Vec2 centre, float radius, Color fill) const;
    Node addLine(Vec2 from, Vec2 to, float width, Color color) const;
    Node addPainter(Painter painter) const;

    // --- The tree.

    // Takes `child` from wherever it is and puts it on top of this node's children.
    void insert(const Node& child) const;
    void toFront() const;
    void remove() const;
    void removeChildren() const;
    Node parent() const;
    std::vector<Node> children() const;
    // The topmost node with this id, among this one and all below it.
    Node find(std::string_view id) const;
    Node setId(std::string id) const;
    std::string id() const;

    // --- Place and look.

    Node moveTo(Vec2 position) const;
    Node moveBy(Vec2 step) const { return moveTo(position() + step); }
    Node setX(float x) const { return moveTo({x, y()}); }
    Node setY(float y) const { return moveTo({x(), y}); }
    Vec2 position() const;
    float x() const { return position().x; }
    float y() const { return position().y; }

    Node setAnchor(Vec2 anchor) const;
    // Lays an image where it lay in the drawing that it was cut from; the node's space is then the drawing's.
    Node anchorInDrawing() const;
    // Makes a point of the node's own space the one that it turns and scales about, and that `position`
    // means. Nothing moves on screen.
    Node setPivot(Vec2 pivot) const;

    Node setRotation(float degrees) const;
    float rotation() const;
    Node setScale(Vec2 scale) const;
    Node setScale(float scale) const { return setScale({scale, scale}); }
    Vec2 scale() const;
    // Stretches an image or a shape.
    Node setSize(Vec2 size) const;
    // Of the node's own content, before scaling.
    Vec2 size() const;

    Node setAlpha(float alpha) const;
    float alpha() const;
    Node setVisible(bool visible) const;
    Node show() const { return setVisible(true); }
    Node hide() const { return setVisible(false); }
    bool visible() const;
    // It has a touch listener, and the listener hears now.
    bool hearsTouches() const;
    // Whether neither the node nor anything above it is hidden or fully faded.
    bool showing() const;

    // The fill of a shape, the colour of a text, the tint of an image.
    Node setColor(Color color) const;
    Color color() const;
    // A rectangle's fill runs from its colour to `color` towards the right, or downwards.
    Node setGradient(Color color, bool downwards = false) const;
    Node setStroke(float width, Color color) const;
    Node setCornerRadius(float radius) const;
    Node setBlend(Blend blend) const;
    // Confines the drawing and the touches of the node and its children to `area` of its own space.
    Node setClip(const Rect& area) const;

    // --- Content.

    Node setText(std::string text) const;
    Node setBold() const;
    // Makes the lettering smaller whenever it would be wider than this.
    Node setMaxWidth(float width) const;
    std::string text() const;

    // An empty path takes the picture away.
    Node setImage(std::string_view path) const;
    std::string imagePath() const;
    // Treats the image as a sheet of frames of this size, and shows the first.
    Node setFrameSize(Vec2 size) const;
    Node setFrame(int frame) const;
    int frame() const;
    Step play(Sequence sequence) const;

    // --- Spaces.

    // The upright box around the node and its shown children, in content coordinates.
    Rect bounds() const;
    Vec2 toScreen(Vec2 local) const;
    Vec2 toLocal(Vec2 onScreen) const;

    // --- Touch. A listener hears the touches on the node, and those on its children that they do not keep.

    Node onTouch(TouchListener listener) const;
    // Keeps every touch and does nothing with it.
    Node blockTouches() const;
    // The touch listener hears only while `condition` holds; meanwhile touches go to whatever lies below.
    Node listensWhile(std::function<bool()> condition) const;
    Node onWheel(std::function<void(float turn)> listener) const;
    // Replaces the bounds of the content by `area` of the node's own space. It works on an empty group, which
    // makes an invisible zone.
    Node setHitArea(const Rect& area) const;
    // Counts only touches within `reach` of what the image draws, and grows a small image to a fingertip.
    Node hitOnInk(float reach) const;
    // Among the listeners under its parent, it keeps a touch that only comes near it while no other is on or
    // near the touch, and takes none within a guard there: for something laid over the controls of another.
    Node giveWay(bool gives) const;
    // An area of the node's own space in which the listeners that give way take no touch. It works on an
    // empty group, and takes no touch itself.
    Node setGuardArea(const Rect& area) const;

    // --- Time.

    // Its steps end when the node is removed.
    Scope scope() const;
    // An earlier tween runs on; where two set one property, the later one shows.
    Step to(Tween tween) const;
    // Jumps to the given values and tweens back to the present ones.
    Step from(Tween tween) const;

    // Makes an object that lives as long as the node, and to the end of the frame that removes it.
    template <typename T, typename... Arguments>
    T& own(Arguments&&... arguments) const {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        keep(object);
        return *object;
    }

private:
    friend class Stage;
    explicit Node(NodeData& data);

    NodeData* data() const;
    template <typename Change>
    Node change(Change change) const;
    template <typename T>
    T read(T NodeData::*field) const;
    void keep(std::shared_ptr<void> object) const;

    std::weak_ptr<NodeData> data_;
    // Read only while `data_` has not expired.
    NodeData* object_ = nullptr;
    Stage* stage_ = nullptr;
};

}  // namespace kestan2
