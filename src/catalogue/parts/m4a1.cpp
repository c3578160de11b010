#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m4a1Parts() {
    // clang-format off
    return partsOf("m4a1", {
        {.id = "module_upper_b07", .name = "Dot sight", .kp = 60, .accuracy = 0.4, .zoom = 1.2,
         .en = "A compact red dot sight.\nQuick to aim with both eyes open.",
         .ja = "小型のドットサイト。\n両目を開けたまま素早く狙える。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
