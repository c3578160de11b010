#pragma once

#include <string>
#include <string_view>

#include "catalogue/language.h"

namespace kestan2::all_country {

// The code that stands for a missing country.
inline constexpr const char* noCountry = "NONE";

bool isKnown(std::string_view code);
// A code that the table lacks gives the name of `noCountry`.
std::string getCountryName(std::string_view code, Language language);

}  // namespace kestan2::all_country
