#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestan2 {

// Keeps the empty pieces between two separators, but none before a leading or after a trailing one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Of ASCII letters only, whatever the locale.
std::string lowerCase(std::string_view text);
bool hasControlCharacter(std::string_view text);

// Form coding: all but letters and digits is percent-coded, a blank becomes "+" and a line feed CR LF.
std::string url_encode(std::string_view text);
std::string url_decode(std::string_view text);

// Percent-codes every byte but letters, digits and those in `kept`.
std::string percentEncode(std::string_view text, std::string_view kept);

}  // namespace kestan2
