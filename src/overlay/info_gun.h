#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "overlay/gun_screen.h"

namespace kestan2 {

struct Game;

// The overlay of one visit to a gun screen. It never calls the gun scene: the scene asks it.
class InfoGun {
public:
    // Builds the overlay into the groups of `screen`, which must outlive it, and schedules the intro scan.
    InfoGun(Game& game, GunScreen& screen);
    ~InfoGun();

    // Whether the scan and the tutorial are over and the memory dialog is hidden.
    bool takesTouches() const;
    // The parts window is open.
    bool is_customing() const;
    // Rail modules may be dragged.
    bool isCustomMove() const;
    bool helpMode() const;

    // What is applied to the gun. A choice in progress in the parts window is no part of it.
    const CustomList& default_customList() const;
    // True once for each apply or memory load.
    bool takeRebuildRequest();
    // Keeps the places that rail modules have been dragged to, by slot, or tells the player that they could
    // not be kept.
    void setModulePlaces(const std::map<std::string, Vec2>& places);

    // Sends the help guide to `target`, or off the screen without one, unless it is there or under way.
    void guideTo(std::optional<HelpTarget> target);
    const std::optional<HelpTarget>& guideTarget() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kestan2
