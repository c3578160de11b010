#include "app/drafts.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "catalogue/guns.h"
#include "engine/files.h"
#include "platform/files.h"
#include "ui/utils.h"

namespace kestan2 {
namespace {

bool isLeftDraft(std::string_view name) {
    // Those that platform::replaceFile writes.
    for (const std::string_view file : {"device_id", "name_key", "screencapture.png", "screencapture.jpg"}) {
        if (platform::isDraftOf(name, file)) return true;
    }
    if (std::ranges::any_of(guns::getGunList(), [&](const GunRecord& gun) {
            return platform::isDraftOf(name, Utils::savedThumbnailName(gun.GunId));
        })) {
        return true;
    }
    // The one that writeWholeFile writes.
    return name == "opponent_gun.jpg" + std::string(draftEnding);
}

}  // namespace

void removeLeftDrafts(const std::filesystem::path& documents) {
    platform::removeDrafts(documents, isLeftDraft);
}

}  // namespace kestan2
