#include "overlay/capture.h"

#include <algorithm>

#include "catalogue/items.h"
#include "engine/log.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr Vec2 thumbnailSize{280, 168};
// The share of the picture that the gun may take, as on the stock thumbnails.
constexpr float fill = 0.92f;

bool isSuppressed(const CustomList& fitted) {
    return std::ranges::any_of(fitted, [](const auto& entry) {
        const ItemRecord* item = items::getItem(entry.second.item_id);
        return item && item->suppressorCaption;
    });
}

// Takes the gun out of its box, where it may be panned and zoomed, and stands it before the backdrop.
Node setUpStudio(const GunScreen& screen, bool suppressed) {
    const Node studio = screen.view.addGroup();
    studio.addImage("shared/images/capture_bg.png").setSize(screenArea.size).moveTo(screenCentre);

    const Node stand = studio.addGroup();
    stand.insert(screen.Gun);
    const Rect gun = stand.bounds();
    const float scale = std::min({1.f, fill * DspW / gun.size.x, fill * DspH / gun.size.y});
    stand.setPivot(gun.centre()).setScale(scale).moveTo(screenCentre);

    if (suppressed) studio.addImage("shared/images/cp_suppressed.png").moveTo({400, 410});
    return studio;
}

}  // namespace

bool saveGunPicture(Game& game, const GunScreen& screen, const CustomList& fitted, Vec2 pixels,
                    const std::filesystem::path& file) {
    const std::vector<Node> boxed = screen.GunBox.children();
    std::vector<Node> leftOut = screen.hiddenInCapture;
    std::erase_if(leftOut, [](const Node& node) { return !node.visible(); });
    for (const Node& node : leftOut) node.hide();

    const Node studio = setUpStudio(screen, isSuppressed(fitted));
    const bool saved = game.stage.savePicture(studio, screenArea, pixels, file);
    if (!saved) logLine("Cannot save " + file.string());

    for (const Node& node : boxed) screen.GunBox.insert(node);
    for (const Node& node : leftOut) node.show();
    studio.remove();
    return saved;
}

void saveThumbnail(Game& game, const GunScreen& screen, const CustomList& fitted) {
    saveGunPicture(game, screen, fitted, thumbnailSize,
                   game.utils.savedThumbnail(screen.state._gun_info.GunId));
}

void showGunAlone(const GunScreen& screen) {
    for (const Node& group :
         {screen.Background, screen.Scan, screen.Info, screen.Menu, screen.Help, screen.Memory,
          screen.Memory_slot, screen.Custom, screen.Header, screen.Footer}) {
        group.hide();
    }
}

}  // namespace kestan2
