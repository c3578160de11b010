#include "online/wire.h"

#include <cmath>

#include "engine/text.h"

namespace kestan2::wire {
namespace {

constexpr double largestNumber = 1e9;
constexpr std::size_t longestText = 64;

const Json& member(const Json& object, const char* key) {
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

}  // namespace

Json decode(const HttpResponse& response) {
    if (!response.succeeded()) return nullptr;
    Json body = Json::parse(response.body, nullptr, false);
    if (!body.is_object()) return nullptr;
    return body;
}

std::optional<int> number(const Json& object, const char* key) {
    const Json& value = member(object, key);
    const auto read = value.is_number() ? value.get<double>() : decimal(text(object, key));
    if (!read || std::abs(*read) > largestNumber) return std::nullopt;
    return static_cast<int>(*read);
}

std::string text(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (value.is_number_integer()) return value.dump();
    if (!value.is_string()) return {};
    const auto& line = value.get_ref<const std::string&>();
    const bool fits = line.size() <= longestText && !hasControlCharacter(line);
    return fits ? line : "";
}

std::span<const Json> list(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (!value.is_array()) return {};
    return value.get_ref<const Json::array_t&>();
}

std::optional<double> decimal(std::string_view text) {
    if (text.size() > longestText) return std::nullopt;
    return numberWithin<double>(text, -largestNumber, largestNumber);
}

std::string plain(std::string_view value) {
    return percentEncode(value, "-._~:,");
}

}  // namespace kestan2::wire
