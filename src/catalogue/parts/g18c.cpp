#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> g18cParts() {
    // clang-format off
    return partsOf("g18c", {
    });
    // clang-format on
}

}  // namespace kestan2::items
