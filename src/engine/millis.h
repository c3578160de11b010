#pragma once

#include <chrono>

namespace kestan2 {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

}  // namespace kestan2
