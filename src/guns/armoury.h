#pragma once

#include <string_view>

namespace kestan2::mechanics {
struct GunDefinition;
}

namespace kestan2::armoury {

// Every gun in the catalogue has one; it lives as long as the program. Throws for any other id.
const mechanics::GunDefinition& definitionOf(std::string_view gunId);

}  // namespace kestan2::armoury
