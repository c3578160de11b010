#pragma once

#include "catalogue/lottery.h"
#include "engine/scene.h"
#include "screens/carousel.h"
#include "ui/utils.h"

namespace kestan2 {

// The lottery of gun parts: its machines, and the window that sells their draws. No control opens it.
class GachaScene : public Scene {
public:
    GachaScene(Game& game, Node view, const SceneParams& params);

private:
    void buildCard(const Node& card, const GachaRecord& machine);
    void openMachine(const GachaRecord& machine);
    void addDrawButton(const Node& window, const GachaRecord& machine, int draws, int price);

    Game& game_;
    Node view_;
    Node background_;
    Carousel carousel_;
};

}  // namespace kestan2
