#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestan2 {

// Keeps the empty pieces between two separators, but none before a leading or after a trailing one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Of ASCII letters only, whatever the locale.
std::string lowerCase(std::string_view text);
bool hasControlCharacter(std::string_view text);

// At most `most` characters of a UTF-8 text that someone else has written, without those that take no room or
// steer the others: controls, format characters such as the zero width space and the direction overrides, and
// the line and paragraph separators. Bytes that are not UTF-8 are dropped too.
std::string printableCharacters(std::string_view text, std::size_t most);

// Without the white space at its start, or at both of its ends.
std::string_view trimmedStart(std::string_view text);
std::string_view trimmed(std::string_view text);

// Nothing unless the whole text is a decimal number from `least` to `most`.
template <typename Number>
std::optional<Number> numberWithin(std::string_view text, double least, double most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const auto value = static_cast<double>(number);
    return value >= least && value <= most ? std::optional(number) : std::nullopt;
}

// Form coding: all but letters and digits is percent-coded, a blank becomes "+" and a line feed CR LF.
std::string url_encode(std::string_view text);
std::string url_decode(std::string_view text);

// Percent-codes every byte but letters, digits and those in `kept`.
std::string percentEncode(std::string_view text, std::string_view kept);

}  // namespace kestan2
