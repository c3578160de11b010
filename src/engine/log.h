#pragma once

#include <string_view>

namespace kestan2 {

// Writes one line of diagnostics to the console.
void logLine(std::string_view line);

}  // namespace kestan2
