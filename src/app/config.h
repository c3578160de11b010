#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "platform/window.h"
#include "ui/settings.h"

namespace kestan2 {

// What the command line, and the file that it names, ask for.
struct Config {
    // Empty for the usual place.
    std::filesystem::path dataDir;
    // Empty for the one that this installation has made for itself.
    std::string deviceId;
    std::string platformName = "Linux";
    WindowOptions window;
    Settings settings;
};

// The game is not to start: the help or the version was asked for, or an option is wrong.
struct EarlyExit {
    int status = 0;
    std::string message;
};

std::variant<Config, EarlyExit> readConfig(int argc, const char* const* argv);

}  // namespace kestan2
