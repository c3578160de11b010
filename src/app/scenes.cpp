#include "app/scenes.h"

#include "ui/game.h"

namespace kestan2 {

std::unique_ptr<Scene> createScene([[maybe_unused]] Game& game, Page page, [[maybe_unused]] Node view,
                                   [[maybe_unused]] const SceneParams& params) {
    switch (page) {
    case Page::main: break;

    case Page::top: break;

    case Page::secret: break;

    case Page::gunlist: break;

    case Page::gunmain: break;

    case Page::shop: break;

    case Page::shop_detail: break;

    case Page::gacha: break;

    case Page::screen_name: break;

    case Page::range: break;
    }
    return nullptr;
}

}  // namespace kestan2
