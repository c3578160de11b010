#pragma once

#include <functional>
#include <vector>

#include "engine/clock.h"

namespace kestan2 {

// An event that any number of listeners hear, each for as long as its scope lives.
template <typename... Arguments>
class Signal {
public:
    void listen(Scope scope, std::function<void(const Arguments&...)> listener) {
        std::erase_if(listeners_, [](const Listener& each) { return !each.scope.alive(); });
        listeners_.push_back({std::move(scope), std::move(listener)});
    }

    void dispatch(const Arguments&... arguments) const {
        // A listener may add or end listeners, so the round is made over a copy.
        for (const Listener& each : std::vector(listeners_)) {
            if (each.scope.alive()) each.call(arguments...);
        }
    }

private:
    struct Listener {
        Scope scope;
        std::function<void(const Arguments&...)> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace kestan2
