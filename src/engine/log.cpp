#include "engine/log.h"

#include <cstdio>

namespace kestan2 {

void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace kestan2
