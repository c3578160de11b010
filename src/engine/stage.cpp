#include "engine/stage.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/node_data.h"

namespace kestan2 {
namespace {

struct Candidate {
    NodeData* node;
    // From what it draws; 0 for a node that is hit on its box.
    float distance;
    bool onInk;
};

// What lies under a point among a node and its children.
struct Found {
    // On the node or on one of its children.
    bool hit = false;
    bool guarded = false;
};

bool collectListeners(NodeData& node, Vec2 point, bool heardAbove, std::vector<Candidate>& listeners,
                      bool& guarded);

// Of the listeners that `collectChildren` has just added for `parent`, a child that gives way keeps only a
// touch on what it draws, and that only outside any guard, while another listener there is hit too.
void giveWay(const NodeData& parent, std::vector<Candidate>& listeners, std::size_t first, bool guarded) {
    const auto added = std::next(listeners.begin(), static_cast<std::ptrdiff_t>(first));
    const auto gives = [&](const Candidate& each) {
        return each.node->parent == &parent && each.node->givesWay;
    };
    const bool othersHit =
        std::any_of(added, listeners.end(), [&](const Candidate& each) { return !gives(each); });
    listeners.erase(std::remove_if(added, listeners.end(),
                                   [&](const Candidate& each) {
                                       return gives(each) && (guarded || (othersHit && each.distance > 0));
                                   }),
                    listeners.end());
}

// Adds the listening children of `node` under `local`, a point of its space, topmost first. Tells whether the
// point is on one of them, and whether it lies in a guard among them.
Found collectChildren(NodeData& node, Vec2 local, bool heard, std::vector<Candidate>& listeners) {
    const std::size_t first = listeners.size();
    Found found;
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        found.hit |= collectListeners(**child, local, heard, listeners, found.guarded);
    }
    giveWay(node, listeners, first, found.guarded);
    return found;
}

// Adds the listening nodes under `point`, which is in the space of `node`'s parent, topmost first. Tells
// whether the point is on the node or on one of its children, and notes a guard that holds it.
bool collectListeners(NodeData& node, Vec2 point, bool heardAbove, std::vector<Candidate>& listeners,
                      bool& guarded) {
    if (!node.shown()) return false;
    const Vec2 local = node.transform().inverse()(point);
    if (node.clip && !node.clip->contains(local)) return false;
    if (node.guards) {
        guarded |= node.hitDistance(local).has_value();
        return false;
    }

    const bool listens = node.hearsTouches() || node.wheelListener;
    const Found below = collectChildren(node, local, heardAbove || listens, listeners);
    guarded |= below.guarded;
    std::optional<float> distance;
    if (below.hit) {
        distance = 0;
    } else if (listens || heardAbove) {
        distance = node.hitDistance(local);
    }
    if (distance && listens) listeners.push_back({&node, *distance, !below.hit && node.hitsOnInk()});
    return distance.has_value();
}

// A finger on what a node draws goes to that node before any that it only comes near, and among those to the
// nearest; nodes hit on their boxes keep their places.
std::vector<NodeData*> inOrder(std::vector<Candidate> candidates) {
    for (auto run = candidates.begin(); run != candidates.end();) {
        const auto end =
            std::find_if(run, candidates.end(), [](const Candidate& each) { return !each.onInk; });
        std::stable_sort(run, end,
                         [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
        run = end == candidates.end() ? end : std::next(end);
    }
    std::vector<NodeData*> listeners;
    for (const Candidate& each : candidates) listeners.push_back(each.node);
    return listeners;
}

std::vector<NodeData*> listenersUnder(NodeData& root, Vec2 point) {
    std::vector<Candidate> candidates;
    bool guarded = false;
    collectListeners(root, point, false, candidates, guarded);
    return inOrder(std::move(candidates));
}

bool deliver(const NodeData* node, const Touch& touch) {
    // The copy lets a listener replace itself.
    const auto listener = node ? node->touchListener : nullptr;
    return listener && (*listener)(touch);
}

}  // namespace

Stage::Stage(Clock& clock, Graphics& graphics, AssetLocator locate)
    : clock_(clock),
      graphics_(graphics),
      locate_(std::move(locate)),
      root_(std::make_shared<NodeData>(*this, clock)) {}

Stage::~Stage() {
    clear();
}

Node Stage::root() const {
    return Node(*root_);
}

PictureRef Stage::picture(std::string_view path) {
    const auto held = held_.find(path);
    if (held != held_.end()) {
        if (PictureRef picture = held->second.lock()) return picture;
    }
    PictureRef picture = graphics_.picture(locate_(path));
    if (!picture) {
        if (missing_.emplace(path).second) logLine(fmt::format("Missing picture: {}", path));
        return picture;
    }
    held == held_.end() ? void(held_.emplace(path, picture)) : void(held->second = picture);
    if (held_.size() >= tidyHeldAt_) {
        std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
        tidyHeldAt_ = std::max<std::size_t>(64, 2 * held_.size());
    }
    return picture;
}

void Stage::touch(Touch touch) {
    if (const auto held = fingers_.find(touch.id); held != fingers_.end()) {
        const Finger finger = held->second;
        held->second.last = touch.at;
        touch.start = finger.start;
        if (touch.phase != Phase::moved) fingers_.erase(held);
        if (touch.phase != Phase::began) return void(deliver(finger.focus.data(), touch));
        // The finger's release was lost.
        deliver(finger.focus.data(), {Phase::cancelled, finger.last, touch.id, finger.start});
    }
    if (touch.phase != Phase::began) return;

    touch.start = touch.at;
    for (const Node& node : listenersAt(touch.at)) {
        if (!deliver(node.data(), touch)) continue;
        fingers_[touch.id] = {node, touch.at, touch.at};
        return;
    }
}

void Stage::cancelTouches() {
    for (const auto& [id, finger] : std::exchange(fingers_, {})) {
        deliver(finger.focus.data(), {Phase::cancelled, finger.last, id, finger.start});
    }
}

// The wheel goes to what a touch would go to, or to the nearest node above that which has a use for it.
void Stage::wheel(const Wheel& wheel) {
    const auto listeners = listenersUnder(*root_, wheel.at);
    for (NodeData* node = listeners.empty() ? nullptr : listeners.front(); node; node = node->parent) {
        if (node->wheelListener) return node->wheelListener(wheel.turn);
    }
}

// Those that hear now.
std::vector<Node> Stage::hearing(const std::vector<NodeData*>& listeners) {
    std::vector<Node> nodes;
    for (NodeData* node : listeners) {
        if (node->hearsTouches()) nodes.push_back(Node(*node));
    }
    return nodes;
}

std::vector<Node> Stage::listenersAt(Vec2 point) const {
    return hearing(listenersUnder(*root_, point));
}

std::vector<Node> Stage::listenersWithin(const Node& group, Vec2 local) const {
    std::vector<Candidate> candidates;
    if (NodeData* data = group.data()) collectChildren(*data, local, false, candidates);
    return hearing(inOrder(std::move(candidates)));
}

void Stage::draw() const {
    drawTree(graphics_, *root_, {});
}

bool Stage::savePicture(const Node& node, const Rect& region, Vec2 pixels,
                        const std::filesystem::path& file) const {
    const NodeData* data = node.data();
    return data && graphics_.savePicture(file, region, pixels, [&] { drawTree(graphics_, *data, {}); });
}

void Stage::endFrame() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) std::exchange(removed_, {});
}

void Stage::clear() {
    root().removeChildren();
    root_->lifetime->restart();
    endFrame();
}

}  // namespace kestan2
