#include "engine/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestan2 {
namespace {

constexpr std::string_view blanks = " \t\n\v\f\r";

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (auto at = text.find(separator); at != text.npos && !separator.empty();
         at = text.find(separator, from)) {
        if (at > 0) pieces.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    if (from < text.size()) pieces.emplace_back(text.substr(from));
    return pieces;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool hasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
}

std::string_view trimmedStart(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(blanks), text.size()));
}

std::string_view trimmed(std::string_view text) {
    return trimmedStart(text.substr(0, text.find_last_not_of(blanks) + 1));
}

std::string percentEncode(std::string_view text, std::string_view kept) {
    std::string coded;
    for (const char c : text) {
        if (isLetterOrDigit(c) || kept.find(c) != kept.npos) {
            coded += c;
        } else {
            coded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return coded;
}

std::string url_encode(std::string_view text) {
    return replaced(percentEncode(replaced(std::string(text), "\n", "\r\n"), " "), " ", "+");
}

std::string url_decode(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return replaced(plain, "\r\n", "\n");
}

}  // namespace kestan2
