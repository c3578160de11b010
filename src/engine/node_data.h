#pragma once

#include <variant>

#include "engine/node.h"

// The engine's own view of a display object. Nothing outside this folder includes it.

namespace kestan2 {

struct ImageContent {
    std::string path;
    PictureRef picture;
    // The size of one frame of a sheet, or of the whole picture.
    Vec2 frameSize;
    int frame = 0;

    Rect region() const;
};

struct TextContent {
    std::string text;
    float fontSize = 0;
    bool bold = false;
    std::optional<float> maxWidth;
    PictureRef picture;
};

// A rectangle with corners of any roundness, which makes it a circle too.
struct ShapeContent {
    float cornerRadius = 0;
    float strokeWidth = 0;
    Color stroke;
    std::optional<Color> gradientTo;
    bool gradientDownwards = false;
};

struct NodeData : std::enable_shared_from_this<NodeData> {
    explicit NodeData(Stage& stage, Clock& clock) : stage(stage), lifetime(std::in_place, clock) {}

    Stage& stage;
    // Empty once the node has been removed.
    std::optional<Lifetime> lifetime;
    NodeData* parent = nullptr;
    std::vector<std::shared_ptr<NodeData>> children;
    std::string id;

    Vec2 position;
    Vec2 pivot;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    std::optional<Rect> clip;

    std::variant<std::monostate, ImageContent, TextContent, ShapeContent, Painter> content;
    Vec2 size;
    Vec2 anchor = anchor::centre;
    bool inDrawing = false;
    Color color;
    Blend blend = Blend::normal;

    std::shared_ptr<TouchListener> touchListener;
    // While it does not hold, the touch listener is as good as none.
    std::function<bool()> listening;
    std::function<void(float)> wheelListener;
    std::optional<Rect> hitArea;
    std::optional<float> inkReach;
    bool givesWay = false;
    // Its hit area is a guard, which takes no touch.
    bool guards = false;

    std::vector<std::shared_ptr<void>> owned;

    bool shown() const { return visible && alpha > 0; }
    bool hearsTouches() const { return touchListener && (!listening || listening()); }
    Transform transform() const { return Transform::placing(position, pivot, rotation, scale); }
    Transform screenTransform() const {
        return parent ? parent->screenTransform() * transform() : transform();
    }
    // Where the content lies in the node's own space.
    Rect contentArea() const;
    // How far the point lies from what the node draws: 0 on it, more within its reach, nothing beyond.
    std::optional<float> hitDistance(Vec2 local) const;
    // The hit counts on what the image draws, not on its box.
    bool hitsOnInk() const;
};

// Draws `node` and its children; `outer` takes its parent's space to the screen.
void drawTree(Graphics& graphics, const NodeData& node, const Transform& outer);

}  // namespace kestan2
