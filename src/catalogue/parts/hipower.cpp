#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> hipowerParts() {
    // clang-format off
    return partsOf("hipower", {
    });
    // clang-format on
}

}  // namespace kestan2::items
