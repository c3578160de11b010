#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestan2::bake {

using Values = std::map<std::string, std::string, std::less<>>;

// Fills in a template. `{{label}}` is the value of that name, escaped for XML; `{{width / 2 - 4}}` is
// arithmetic with + - * / and brackets; `{{size|16}}` gives a default, which holds from there on.
// Throws std::runtime_error for a name without a value and for faulty arithmetic.
std::string fillPlaceholders(std::string_view text, Values values);

}  // namespace kestan2::bake
