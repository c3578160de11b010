#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> g26Parts() {
    // clang-format off
    return partsOf("g26", {
    });
    // clang-format on
}

}  // namespace kestan2::items
