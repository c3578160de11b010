#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m93rParts() {
    // clang-format off
    return partsOf("m93r", {
    });
    // clang-format on
}

}  // namespace kestan2::items
