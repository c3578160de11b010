#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "support/shooter.h"

namespace kestan2 {

// A part as it is drawn on the screen now, read from its baked file.
struct DrawnPart {
    std::string name;
    Node node;
    platform::Bitmap pixels;
    // From a pixel of the file to the node's space.
    Vec2 origin;
    float unitsPerPixel;

    int alphaAt(Vec2 onScreen) const;
    // Anything of it drawn within a unit and a half of the point.
    bool nearTo(Vec2 onScreen) const;
};

enum class Drawn { touchable, all };

// The showing parts of the gun on screen, bottom to top.
std::vector<DrawnPart> drawnParts(Rig& rig, const Shooter& shooter, const std::string& gunId, Drawn which);

}  // namespace kestan2
