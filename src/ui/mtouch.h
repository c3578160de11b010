#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/node.h"

namespace kestan2 {

struct ZoomEvent {
    // Between the two fingers, now and at the move before.
    float distance = 0;
    float lastdistance = 0;
    // Never negative.
    float difference = 0;
    Vec2 touch1;
    Vec2 touch2;
};

// Tells when two fingers on one node spread or pinch. No screen uses it.
class MTouch {
public:
    using ZoomHandler = std::function<void(const ZoomEvent&)>;

    MTouch() = default;
    MTouch(const MTouch&) = delete;
    MTouch& operator=(const MTouch&) = delete;
    ~MTouch() { clean(); }

    // Takes over the node's touches, until `clean`.
    void setZoomObject(const Node& object);
    Node getZoomObject() const { return object_; }
    void clean();

    void setOnZoomIn(ZoomHandler handler) { onZoomIn_ = std::move(handler); }
    void setOnZoomOut(ZoomHandler handler) { onZoomOut_ = std::move(handler); }

    int getNrTouches() const { return static_cast<int>(touches_.size()); }
    // Two fingers are moving on the node.
    bool touching() const { return touching_; }

    // Holds a make-believe finger down, marked by a square in `layer`, so that a mouse can pinch.
    void setFictiveSimulatorTouch(const Node& layer, Vec2 at);
    void removeFictiveSimulatorTouch();

    // True when the event was a zoom.
    bool on_touch(const Touch& touch);

private:
    bool zoom();

    Node object_;
    Node fictiveMark_;
    ZoomHandler onZoomIn_;
    ZoomHandler onZoomOut_;
    std::map<std::string, Vec2> touches_;
    // Nothing after a finger has lifted: the next pinch only takes its measure.
    std::optional<float> lastDistance_ = 0;
    bool touching_ = false;
};

}  // namespace kestan2
