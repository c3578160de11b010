#include "engine/log.h"

#include <cstdio>

#include "engine/text.h"

namespace kestan2 {

void logLine(std::string_view line) {
    // Some lines quote a server, which must neither flood the console nor steer the terminal.
    constexpr std::size_t longestLine = 2000;
    std::string shown(line.substr(0, longestLine));
    for (char& byte : shown) {
        if (hasControlCharacter({&byte, 1})) byte = ' ';
    }
    std::fprintf(stderr, "%s\n", shown.c_str());
}

}  // namespace kestan2
