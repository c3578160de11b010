#pragma once

#include "mechanics/puff.h"

namespace kestan2::mechanics {

// A bolt worked by hand. One drag on its handle lifts the handle, draws the bolt back, pushes it home and
// turns the handle down again. Drawing it cocks the hammer and pulls out what is in the chamber; closing it
// strips the next round from the magazine, which is chambered as the handle goes down. A shot moves nothing:
// its case stays in the chamber until the bolt is drawn. Distances count rearward from home.
struct BoltAction {
    // The handle's images, from turned down to fully lifted. Each move event of the finger up or down turns
    // it by one; the bolt moves only while the handle is fully lifted, and the handle turns only while the
    // bolt is home. Let go partway up, it is turned back down by the cocking cam. All of them ride with the
    // bolt.
    Names handle{"slide_lever"};
    // The other images that ride with the bolt.
    Names carries{"slide"};
    // The round that the bolt feeds, chambers, and draws out again, or its fired case. It is drawn where it
    // lies in the chamber, and rides with the bolt.
    std::string round = "inbarrett";
    float travel = 59;
    // Behind this the extractor lets go of what it holds, and the ejector throws it out.
    float extractsAt = 54;
    // Closing from behind this, the bolt pushes the top round out of the magazine. It lies there with the
    // bolt open, and rises into line with the chamber as the bolt comes home.
    float stripsFrom = 49;
    // How far below the chamber's line it lies there, and at what angle.
    float liesBelow = 10;
    float tilt = -10;
    std::vector<std::pair<float, std::string>> pullSounds{{9, "slide_pull1"}, {34, "slide_pull2"}};
    // The handle meets its stop, at either end.
    std::string stopSound = "lever";
    // Smoke that a fired case leaves in the action as it is drawn out.
    std::optional<Puff> smoke;
};

void install(Gun& gun, const BoltAction& bolt);

}  // namespace kestan2::mechanics
