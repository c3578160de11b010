#pragma once

#include <map>
#include <string>
#include <vector>

namespace kestan2::bench {

using Figures = std::map<std::string, double>;

// Runs a program to its end, and gives the figures that it reports, with the wall time "startedAt". Throws,
// with its log, when it fails.
Figures runChild(std::vector<std::string> command);

// Runs a command to its end and gives the milliseconds that it took. Throws, with its log, when it fails.
double timeCommand(std::vector<std::string> command);

}  // namespace kestan2::bench
