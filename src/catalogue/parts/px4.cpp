#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> px4Parts() {
    // clang-format off
    return partsOf("px4", {
    });
    // clang-format on
}

}  // namespace kestan2::items
