#include "support/mutation.h"

#include <string_view>

namespace kestan2 {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view extremes[] = {
    "",   "0",  "-1", "999999999", "-999999999", "2147483648", "1e308",      "1e-320",          "nan", "null",
    "[]", "{}", "%",  "%00%ff%0a", "../..",      "\xe3\x81",   "\0\0\0\0"sv, "\xff\xff\xff\xff"};
constexpr std::string_view separators = ":,@\"{}[]=& \r\n";

std::size_t upTo(std::size_t most, Random& random) {
    return random.bits() % (most + 1);
}

void replaceField(std::string& bytes, std::size_t at, std::string_view value) {
    const std::size_t start = at == 0 ? 0 : bytes.find_last_of(separators, at - 1) + 1;
    bytes.replace(start, bytes.find_first_of(separators, at) - start, value);
}

}  // namespace

std::string mutated(std::string bytes, Random& random) {
    for (int left = random.between(1, 3); left > 0; --left) {
        const std::size_t at = upTo(bytes.size(), random), length = upTo(24, random);
        switch (random.between(0, 8)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(upTo(bytes.size(), random), bytes.substr(at, length)); break;
        case 3: bytes.replace(at, 1, 1, static_cast<char>(random.bits())); break;
        case 4: bytes.insert(at, length * length, 'W'); break;
        case 5: bytes.replace(at, 4, anyOf(extremes, random)); break;
        default: replaceField(bytes, at, anyOf(extremes, random));
        }
    }
    return bytes;
}

}  // namespace kestan2
