#pragma once

#include <string>

#include "engine/random.h"

namespace kestan2 {

// The bytes with a few things wrong, of the kinds that trip a reader up: a changed, lost or doubled stretch,
// an early end, an extreme value in the place of a field.
std::string mutated(std::string bytes, Random& random);

template <typename List>
const auto& anyOf(const List& list, Random& random) {
    return *std::next(std::begin(list), random.between(0, static_cast<int>(std::size(list)) - 1));
}

}  // namespace kestan2
