#pragma once

#include <optional>
#include <string>

#include "engine/node.h"
#include "range/rules/ballistics.h"

namespace kestan2::range {

enum class Side { myself, other };

// One pop-up target. A standing one stays up until it is hit. The running one is up, and scores, from its
// rise to the end of its run, however often it is knocked flat on the way.
class Target {
public:
    Target(const Node& parent, const TargetPlace& place);
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // Does nothing while it is up.
    void raise(TargetKind kind, std::string name);
    void knockDown();
    // Shows for a moment which player of a match has taken it.
    void showMarker(Side side) const;

    // Nothing while it is down.
    std::optional<TargetKind> kind() const { return kind_; }
    // What it was last raised as; empty before that.
    const std::string& targetName() const { return targetName_; }
    TargetPose pose() const { return {board_.position(), kind_.has_value()}; }

private:
    void run();
    void fall();

    const TargetPlace& place_;
    Node board_, targetNormal_, targetRed_, targetGet_, targetLose_;
    std::optional<TargetKind> kind_;
    std::string targetName_;
    Step tilt_;
};

}  // namespace kestan2::range
