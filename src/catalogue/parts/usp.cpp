#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> uspParts() {
    // clang-format off
    return partsOf("usp", {
    });
    // clang-format on
}

}  // namespace kestan2::items
