#pragma once

#include <functional>
#include <string_view>

namespace kestan2::libupdata {

// The bundle's name in the documents directory.
inline constexpr std::string_view bundleName = "data.bin";

// How far a stage has come. An error, or 100 percent, is the last that it tells.
struct Progress {
    bool error = false;
    double per = 0;

    bool complete() const { return !error && per >= 100; }
};

using ProgressListener = std::function<void(const Progress&)>;

}  // namespace kestan2::libupdata
