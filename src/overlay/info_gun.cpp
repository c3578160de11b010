#include "overlay/info_gun.h"

#include "ui/game.h"

namespace kestan2 {

struct InfoGun::Parts {
    CustomList default_customList;
};

InfoGun::InfoGun(Game& game, GunScreen& screen) : parts_(std::make_unique<Parts>()) {
    for (const CustomRow& row : game.db.selectCustom(screen.state._gun_info.GunId))
        parts_->default_customList[row.category] = {row.item_id, row.cx, row.cy};
}

InfoGun::~InfoGun() = default;

bool InfoGun::takesTouches() const {
    return true;
}
bool InfoGun::is_customing() const {
    return false;
}
bool InfoGun::isCustomMove() const {
    return false;
}
bool InfoGun::helpMode() const {
    return false;
}
const CustomList& InfoGun::default_customList() const {
    return parts_->default_customList;
}
bool InfoGun::takeRebuildRequest() {
    return false;
}
void InfoGun::setModulePlace(const std::string&, Vec2) {}
void InfoGun::guideTo(std::optional<HelpTarget>) {}

}  // namespace kestan2
