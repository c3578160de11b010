#pragma once

#include <string>
#include <vector>

#include "catalogue/items.h"
#include "engine/scene.h"
#include "ui/pager.h"
#include "ui/utils.h"

namespace kestan2 {

// The ammunition and the parts for one gun, as tiles, six to a page. A tile opens the item's detail.
class ShopScene : public Scene {
public:
    ShopScene(Game& game, const Node& view, const SceneParams& params);

private:
    void addTile(const ItemRecord& item, int index);
    void openDetail(const ItemRecord& item);

    Game& game_;
    std::string gunId_;
    std::vector<const ItemRecord*> items_;
    Node background_;
    Pager pager_;
    Node tiles_;
    Node newMarks_;
};

}  // namespace kestan2
