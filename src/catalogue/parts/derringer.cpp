#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> derringerParts() {
    // clang-format off
    return partsOf("derringer", {
    });
    // clang-format on
}

}  // namespace kestan2::items
