#pragma once

#include "catalogue/items.h"
#include "catalogue/lottery.h"
#include "engine/scene.h"
#include "menu/menu.h"

namespace kestan2 {

// Shows one item of the shop and sells it.
class ShopDetailScene : public Scene {
public:
    ShopDetailScene(Game& game, Node view, const SceneParams& params);

private:
    void addMembers();
    void addPriceRow(Currency currency, float y);

    void confirm(Currency currency);
    void buy(Currency currency);
    void thank();
    void reportShortage();

    Game& game_;
    Node view_;
    const ItemRecord* item_;
    SceneParams shop_;
    MenuBar menu_;
    // The moment between a refused purchase and its window.
    Step refusal_;
    Step blinks_;
};

}  // namespace kestan2
