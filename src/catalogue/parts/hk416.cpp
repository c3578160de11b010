#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> hk416Parts() {
    // clang-format off
    return partsOf("hk416", {
    });
    // clang-format on
}

}  // namespace kestan2::items
