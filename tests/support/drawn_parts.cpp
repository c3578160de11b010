#include "support/drawn_parts.h"

#include <cmath>

#include "guns/armoury.h"
#include "mechanics/gun_definition.h"

namespace kestan2 {

int DrawnPart::alphaAt(Vec2 onScreen) const {
    const Vec2 pixel = (node.toLocal(onScreen) - origin) * (1 / unitsPerPixel);
    const int x = static_cast<int>(std::floor(pixel.x));
    const int y = static_cast<int>(std::floor(pixel.y));
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return 0;
    return pixels.at(x, y).alpha;
}

bool DrawnPart::nearTo(Vec2 onScreen) const {
    for (const Vec2 step : {Vec2{0, 0}, Vec2{-1.5f, 0}, Vec2{1.5f, 0}, Vec2{0, -1.5f}, Vec2{0, 1.5f}}) {
        if (alphaAt(onScreen + step) > 0) return true;
    }
    return false;
}

std::vector<DrawnPart> drawnParts(Rig& rig, const Shooter& shooter, const std::string& gunId, Drawn which) {
    std::vector<DrawnPart> drawn;
    for (const std::string& name : armoury::definitionOf(gunId).parts) {
        const Node node = shooter.part(name);
        if (!node || !node.showing()) continue;
        if (which == Drawn::touchable && !node.hearsTouches()) continue;
        const PictureRef picture = rig.game().stage.picture(node.imagePath());
        // A sheet of frames shows only one of them.
        if (!picture || node.size() != picture->size()) continue;
        platform::Bitmap pixels = platform::loadBitmap(rig.game().locate(node.imagePath()));
        if (pixels.empty()) continue;
        const float unitsPerPixel = picture->size().x / static_cast<float>(pixels.width);
        drawn.push_back({name, node, std::move(pixels), picture->origin(), unitsPerPixel});
    }
    return drawn;
}

}  // namespace kestan2
