#pragma once

#include "engine/scene.h"
#include "mechanics/gun.h"
#include "menu/share_dialog.h"
#include "overlay/info_gun.h"

namespace kestan2::mechanics {

// The screen of every gun: the backdrop, the menu bar, the overlay, and the gun that its definition
// describes.
class GunScene : public Scene {
public:
    GunScene(Game& game, const Node& view, const GunDefinition& definition);

    void exitScene() override;

    const GunState& state() const { return state_; }
    const std::optional<HelpTarget>& guideTarget() const { return overlay_.guideTarget(); }

private:
    ShareSubject shareSubject();
    void addBackground();
    void playOtherFire();
    void sweepScan();
    void saveOnExit();

    Game& game_;
    GunState state_;
    GunScreen screen_;
    InfoGun overlay_;
    Gun gun_;
};

}  // namespace kestan2::mechanics
