#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m1911Parts() {
    // clang-format off
    return partsOf("m1911", {
        {.id = "grip06", .name = "Art grip", .colour = Colour::other, .kp = 60, .stable = 0.2, .noSell = true,
         .en = "Grip panels engraved by hand with scrollwork.\nA gift for those who keep coming back.",
         .ja = "唐草模様を手彫りしたグリップパネル。\nデイリーボーナス限定の一品。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
