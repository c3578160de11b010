#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> acrParts() {
    // clang-format off
    return partsOf("acr", {
    });
    // clang-format on
}

}  // namespace kestan2::items
