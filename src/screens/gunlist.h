#pragma once

#include "catalogue/guns.h"
#include "engine/scene.h"
#include "ui/pager.h"
#include "ui/utils.h"

namespace kestan2 {

// Every gun of the catalogue as a card, four to a page. A card opens its gun, or tells how to unlock it.
class GunlistScene : public Scene {
public:
    GunlistScene(Game& game, Node view, const SceneParams& params);

    void exitScene() override;

private:
    void addCard(const GunRecord& gun, Vec2 at);
    void addThumbnail(const Node& card, const GunRecord& gun, bool locked);
    // Gives their pictures to the cards of the pages that a turn between these two shows, and takes them from
    // the cards of every other page.
    void showThumbnails(int fromPage, int toPage);
    void addSpecBars(const Node& card, const GunRecord& gun);
    void openGun(const GunRecord& gun);

    Game& game_;
    Node view_;
    Node background_;
    Pager pager_;
    Node cards_;
    Node newMarks_;
    // In the order of the catalogue.
    std::vector<Node> thumbnails_;
};

}  // namespace kestan2
