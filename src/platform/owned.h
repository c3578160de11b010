#pragma once

#include <memory>

namespace kestan2::platform {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

// A handle from a C library, with the function that gives it back.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace kestan2::platform
