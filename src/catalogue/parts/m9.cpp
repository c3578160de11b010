#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m9Parts() {
    // clang-format off
    return partsOf("m9", {
    });
    // clang-format on
}

}  // namespace kestan2::items
