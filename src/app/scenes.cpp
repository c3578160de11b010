#include "app/scenes.h"

#include "guns/armoury.h"
#include "mechanics/gun_scene.h"
#include "range/range_scene.h"
#include "screens/download_screen.h"
#include "screens/gacha.h"
#include "screens/gunlist.h"
#include "screens/screen_name.h"
#include "screens/secret.h"
#include "screens/shop.h"
#include "screens/shop_detail.h"
#include "screens/top.h"
#include "ui/game.h"

namespace kestan2 {

std::unique_ptr<Scene> createScene(Game& game, Page page, const Node& view, const SceneParams& params) {
    switch (page) {
    case Page::main: return std::make_unique<DownloadScene>(game, view);

    case Page::top: return std::make_unique<TopScene>(game, view);

    case Page::secret: return std::make_unique<SecretScene>(game, view);

    case Page::gunlist: return std::make_unique<GunlistScene>(game, view, params);

    case Page::gunmain:
        return std::make_unique<mechanics::GunScene>(game, view, armoury::definitionOf(params.gun_id));

    case Page::shop: return std::make_unique<ShopScene>(game, view, params);

    case Page::shop_detail: return std::make_unique<ShopDetailScene>(game, view, params);

    case Page::gacha: return std::make_unique<GachaScene>(game, view, params);

    case Page::screen_name: return std::make_unique<ScreenNameScene>(game, view, params);

    case Page::range: return createRange(game, view, params);
    }
    return nullptr;
}

}  // namespace kestan2
