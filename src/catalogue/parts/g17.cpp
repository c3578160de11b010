#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> g17Parts() {
    // clang-format off
    return partsOf("g17", {
    });
    // clang-format on
}

}  // namespace kestan2::items
