#pragma once

#include "range/visit.h"

namespace kestan2::range {

// The choice between practice and a match, with which every visit begins.
class StartWindow {
public:
    StartWindow(const Visit& visit, Action onSingle, Action onOnline);

    // Only an iPhone has a place for it.
    void showUserCount(int count) const { startText3_.setText(std::to_string(count)); }
    void close() const { window_.remove(); }

private:
    Node window_, startText3_;
};

}  // namespace kestan2::range
