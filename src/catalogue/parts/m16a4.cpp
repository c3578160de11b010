#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> m16a4Parts() {
    // clang-format off
    return partsOf("m16a4", {
    });
    // clang-format on
}

}  // namespace kestan2::items
