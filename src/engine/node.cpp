#include "engine/node.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/node_data.h"
#include "engine/stage.h"

namespace kestan2 {
namespace {

std::shared_ptr<NodeData> detach(NodeData& node) {
    auto held = node.shared_from_this();
    if (node.parent) std::erase(node.parent->children, held);
    node.parent = nullptr;
    return held;
}

void endLifetimes(NodeData& node) {
    node.lifetime.reset();
    for (const auto& child : node.children) endLifetimes(*child);
}

void letter(NodeData& node, TextContent& text) {
    Graphics& graphics = node.stage.graphics();
    const auto atSize = [&](float size) {
        text.picture = text.text.empty() ? nullptr : graphics.lettering(text.text, size, text.bold);
        node.size = text.picture ? text.picture->size() : Vec2{};
    };
    atSize(text.fontSize);
    if (text.maxWidth && node.size.x > *text.maxWidth) {
        atSize(std::max(1.f, std::floor(2 * text.fontSize * *text.maxWidth / node.size.x) / 2));
    }
}

// Adapts a change of one kind of content to any node.
template <typename Content, typename Change>
auto ifContent(Change change) {
    return [change = std::move(change)](NodeData& node) {
        if (auto* content = std::get_if<Content>(&node.content)) change(node, *content);
    };
}

Rect boundsOf(const NodeData& node, const Transform& transform) {
    Rect box = transform(node.hitArea && node.contentArea().empty() ? *node.hitArea : node.contentArea());
    for (const auto& child : node.children) {
        if (child->visible) box = box.united(boundsOf(*child, transform * child->transform()));
    }
    return box;
}

}  // namespace

// The tree is only ever changed on one thread, so an object that has not expired stays alive as long as the
// caller uses it, and needs no lock: locking would cost two atomic counts on every read and every setter.
NodeData* Node::data() const {
    return !data_.expired() && object_->lifetime ? object_ : nullptr;
}

template <typename Change>
Node Node::change(Change change) const {
    if (NodeData* node = data()) change(*node);
    return *this;
}

template <typename T>
T Node::read(T NodeData::*field) const {
    const NodeData* node = data();
    return node ? node->*field : T{};
}

void Node::keep(std::shared_ptr<void> object) const {
    if (!stage_) throw std::logic_error("An empty node handle cannot own anything");
    NodeData* node = data();
    (node ? node->owned : stage_->removed_).push_back(std::move(object));
}

Node Node::addGroup() const {
    NodeData* node = data();
    if (!node) return *this;
    const auto child =
        node->children.emplace_back(std::make_shared<NodeData>(node->stage, node->stage.clock()));
    child->parent = node;
    return Node(*child);
}

Node Node::addImage(std::string_view path) const {
    return addGroup().change([](NodeData& node) { node.content = ImageContent{}; }).setImage(path);
}

Node Node::addText(std::string text, float size, Color color) const {
    return addGroup()
        .change([size](NodeData& node) { node.content = TextContent{.fontSize = size}; })
        .setColor(color)
        .setText(std::move(text));
}

Node Node::addRect(const Rect& area, Color fill) const {
    return addGroup()
        .change([](NodeData& node) { node.content = ShapeContent{}; })
        .setColor(fill)
        .setSize(area.size)
        .moveTo(area.centre());
}

Node Node::addCircle(Vec2 centre, float radius, Color fill) const {
    return addRect(Rect::around(centre, {2 * radius, 2 * radius}), fill).setCornerRadius(radius);
}

Node Node::addLine(Vec2 from, Vec2 to, float width, Color color) const {
    const Vec2 span = to - from;
    return addRect(Rect::around(from + span * 0.5f, {std::hypot(span.x, span.y), width}), color)
        .setRotation(std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
}

Node Node::addPainter(Painter painter) const {
    return addGroup().change([&](NodeData& node) { node.content = std::move(painter); });
}

void Node::insert(const Node& child) const {
    NodeData* node = data();
    NodeData* moved = child.data();
    if (!node || !moved) return;
    node->children.push_back(detach(*moved));
    moved->parent = node;
}

void Node::toFront() const {
    parent().insert(*this);
}

void Node::remove() const {
    change([](NodeData& node) {
        node.stage.removed_.push_back(detach(node));
        endLifetimes(node);
    });
}

void Node::removeChildren() const {
    for (const Node& child : children()) child.remove();
}

Node Node::parent() const {
    NodeData* parent = read(&NodeData::parent);
    return parent ? Node(*parent) : Node();
}

std::vector<Node> Node::children() const {
    std::vector<Node> nodes;
    change([&](NodeData& node) {
        for (const auto& child : node.children) nodes.push_back(Node(*child));
    });
    return nodes;
}

Node Node::find(std::string_view id) const {
    const NodeData* node = data();
    if (!node) return {};
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
        if (Node found = Node(**child).find(id)) return found;
    }
    return node->id == id ? *this : Node();
}

Node Node::setId(std::string id) const {
    return change([&](NodeData& node) { node.id = std::move(id); });
}

std::string Node::id() const {
    return read(&NodeData::id);
}

Node Node::moveTo(Vec2 position) const {
    return change([=](NodeData& node) { node.position = position; });
}

Vec2 Node::position() const {
    return read(&NodeData::position);
}

Node Node::setAnchor(Vec2 anchor) const {
    return change([=](NodeData& node) { node.anchor = anchor; });
}

Node Node::anchorInDrawing() const {
    return change([](NodeData& node) { node.inDrawing = true; });
}

Node Node::setPivot(Vec2 pivot) const {
    return change([=](NodeData& node) {
        node.position = node.transform()(pivot);
        node.pivot = pivot;
    });
}

Node Node::setRotation(float degrees) const {
    return change([=](NodeData& node) { node.rotation = degrees; });
}

float Node::rotation() const {
    return read(&NodeData::rotation);
}

Node Node::setScale(Vec2 scale) const {
    return change([=](NodeData& node) { node.scale = scale; });
}

Vec2 Node::scale() const {
    return read(&NodeData::scale);
}

Node Node::setSize(Vec2 size) const {
    return change([=](NodeData& node) { node.size = size; });
}

Vec2 Node::size() const {
    return read(&NodeData::size);
}

Node Node::setAlpha(float alpha) const {
    return change([=](NodeData& node) { node.alpha = std::clamp(alpha, 0.f, 1.f); });
}

float Node::alpha() const {
    return read(&NodeData::alpha);
}

Node Node::setVisible(bool visible) const {
    return change([=](NodeData& node) { node.visible = visible; });
}

bool Node::visible() const {
    return read(&NodeData::visible);
}

bool Node::hearsTouches() const {
    const NodeData* node = data();
    return node && node->hearsTouches();
}

bool Node::showing() const {
    const NodeData* node = data();
    while (node && node->shown() && node->parent) node = node->parent;
    return node && node->shown();
}

Node Node::setColor(Color color) const {
    return change([=](NodeData& node) { node.color = color; });
}

Color Node::color() const {
    return read(&NodeData::color);
}

Node Node::setGradient(Color color, bool downwards) const {
    return change(ifContent<ShapeContent>([=](NodeData&, ShapeContent& shape) {
        shape.gradientTo = color;
        shape.gradientDownwards = downwards;
    }));
}

Node Node::setStroke(float width, Color color) const {
    return change(ifContent<ShapeContent>([=](NodeData&, ShapeContent& shape) {
        shape.strokeWidth = width;
        shape.stroke = color;
    }));
}

Node Node::setCornerRadius(float radius) const {
    return change(
        ifContent<ShapeContent>([=](NodeData&, ShapeContent& shape) { shape.cornerRadius = radius; }));
}

Node Node::setBlend(Blend blend) const {
    return change([=](NodeData& node) { node.blend = blend; });
}

Node Node::setClip(const Rect& area) const {
    return change([=](NodeData& node) { node.clip = area; });
}

Node Node::setText(std::string words) const {
    return change(ifContent<TextContent>([&](NodeData& node, TextContent& text) {
        if (text.text == words) return;
        text.text = std::move(words);
        letter(node, text);
    }));
}

Node Node::setBold() const {
    return change(ifContent<TextContent>([](NodeData& node, TextContent& text) {
        text.bold = true;
        letter(node, text);
    }));
}

Node Node::setMaxWidth(float width) const {
    return change(ifContent<TextContent>([=](NodeData& node, TextContent& text) {
        text.maxWidth = width;
        letter(node, text);
    }));
}

std::string Node::text() const {
    std::string words;
    change(ifContent<TextContent>([&](NodeData&, TextContent& text) { words = text.text; }));
    return words;
}

Node Node::setImage(std::string_view path) const {
    return change(ifContent<ImageContent>([=](NodeData& node, ImageContent& image) {
        if (image.path == path) return;
        image = {.path = std::string(path), .picture = path.empty() ? nullptr : node.stage.picture(path)};
        node.size = image.frameSize = image.picture ? image.picture->size() : Vec2{};
    }));
}

std::string Node::imagePath() const {
    std::string path;
    change(ifContent<ImageContent>([&](NodeData&, ImageContent& image) { path = image.path; }));
    return path;
}

Node Node::setFrameSize(Vec2 size) const {
    return change(ifContent<ImageContent>([=](NodeData& node, ImageContent& image) {
        node.size = image.frameSize = size;
        image.frame = 0;
    }));
}

Node Node::setFrame(int frame) const {
    return change(ifContent<ImageContent>([=](NodeData&, ImageContent& image) { image.frame = frame; }));
}

int Node::frame() const {
    int frame = 0;
    change(ifContent<ImageContent>([&](NodeData&, ImageContent& image) { frame = image.frame; }));
    return frame;
}

Rect Node::bounds() const {
    const NodeData* node = data();
    return node ? boundsOf(*node, node->screenTransform()) : Rect{};
}

Vec2 Node::toScreen(Vec2 local) const {
    const NodeData* node = data();
    return node ? node->screenTransform()(local) : local;
}

Vec2 Node::toLocal(Vec2 onScreen) const {
    const NodeData* node = data();
    return node ? node->screenTransform().inverse()(onScreen) : onScreen;
}

Node Node::onTouch(TouchListener listener) const {
    return change([&](NodeData& node) {
        node.touchListener = listener ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
    });
}

Node Node::blockTouches() const {
    return onTouch([](const Touch&) { return true; });
}

Node Node::listensWhile(std::function<bool()> condition) const {
    return change([&](NodeData& node) { node.listening = std::move(condition); });
}

Node Node::onWheel(std::function<void(float)> listener) const {
    return change([&](NodeData& node) { node.wheelListener = std::move(listener); });
}

Node Node::setHitArea(const Rect& area) const {
    return change([=](NodeData& node) { node.hitArea = area; });
}

Node Node::hitOnInk(float reach) const {
    return change([=](NodeData& node) { node.inkReach = reach; });
}

Node Node::giveWay(bool gives) const {
    return change([=](NodeData& node) { node.givesWay = gives; });
}

Node Node::setGuardArea(const Rect& area) const {
    return change([=](NodeData& node) {
        node.hitArea = area;
        node.guards = true;
    });
}

Scope Node::scope() const {
    const NodeData* node = data();
    return node ? node->lifetime->scope() : Scope();
}

Node::Node(NodeData& data) : data_(data.weak_from_this()), object_(&data), stage_(&data.stage) {}

}  // namespace kestan2
