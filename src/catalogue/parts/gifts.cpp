// The parts that the login bonus and the lottery give away for guns without a scene.

#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m870Parts() {
    // clang-format off
    return partsOf("m870", {
        {.id = "stock01", .name = "Wood stock", .colour = Colour::other, .kp = 50, .stable = 0.4,
         .en = "An oiled walnut stock with a rubber pad.",
         .ja = "ラバーパッド付きのウォールナット製ストック。"},
        {.id = "slide01", .name = "Wood forend", .colour = Colour::other, .kp = 40, .stable = 0.2,
         .en = "A ribbed walnut forend for a sure stroke.",
         .ja = "滑り止めの溝を刻んだ木製フォアエンド。"},
        {.id = "pack01", .name = "Wood set", .colour = Colour::other, .members = {"stock01", "slide01"},
         .en = "Classic walnut furniture.",
         .ja = "クラシックな木製パーツのセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
