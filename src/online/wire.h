#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>

#include "engine/network.h"

// The values that go to the web APIs and come from them, of which none is trusted.
namespace kestan2::wire {

using Json = nlohmann::json;

// Null unless the request succeeded and its body is a JSON object.
Json decode(const HttpResponse& response);

// A number that fits a balance, sent as a number or as its text.
std::optional<int> number(const Json& object, const char* key);
// One short line; a whole number counts as its digits. Empty for anything else.
std::string text(const Json& object, const char* key);
// Empty when there is no such list.
std::span<const Json> list(const Json& object, const char* key);

// Nothing unless the whole text is a short decimal number.
std::optional<double> decimal(std::string_view text);

// Leaves an ordinary value of a query as it is, and codes only what would break the URL.
std::string plain(std::string_view value);

}  // namespace kestan2::wire
