#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> ppkParts() {
    // clang-format off
    return partsOf("ppk", {
    });
    // clang-format on
}

}  // namespace kestan2::items
