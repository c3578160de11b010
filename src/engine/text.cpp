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

// Unicode's categories Cc, Cf, Zl and Zp.
bool isUnprintable(char32_t character) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x0000, 0x001f},   {0x007f, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
        {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},
        {0x200b, 0x200f},   {0x2028, 0x202e},   {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},
        {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
        {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f}};
    return std::ranges::any_of(ranges, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

// The length of the well-formed UTF-8 character at the front, and the character; 0 when there is none.
std::pair<std::size_t, char32_t> frontCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xc2 ? 0
                               : lead < 0xe0 ? 2
                               : lead < 0xf0 ? 3
                               : lead < 0xf5 ? 4
                                             : 0;
    if (length == 0 || length > text.size()) return {0, 0};
    char32_t character = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t at = 1; at < length; ++at) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xc0) != 0x80) return {0, 0};
        character = character << 6 | (next & 0x3f);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < least[length] || isSurrogate || character > 0x10ffff) return {0, 0};
    return {length, character};
}

}  // namespace

std::string printableCharacters(std::string_view text, std::size_t most) {
    std::string kept;
    for (std::size_t count = 0; !text.empty() && count < most;) {
        const auto [length, character] = frontCharacter(text);
        if (length > 0 && !isUnprintable(character)) {
            kept += text.substr(0, length);
            ++count;
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return kept;
}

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
