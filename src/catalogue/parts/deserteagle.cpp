#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> deserteagleParts() {
    // clang-format off
    return partsOf("deserteagle", {
    });
    // clang-format on
}

}  // namespace kestan2::items
