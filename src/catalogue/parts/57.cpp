#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> fiveSevenParts() {
    // clang-format off
    return partsOf("57", {
    });
    // clang-format on
}

}  // namespace kestan2::items
