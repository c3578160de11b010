#pragma once

#include <functional>
#include <string>

#include "engine/stage.h"

namespace kestan2 {

struct TextField {
    Rect area;
    // Other characters are ignored.
    std::string alphabet = "0123456789";
    std::size_t longest = 16;
    std::function<void(const std::string&)> onSubmit;
};

// Adds one line that is typed on the keyboard and submitted with Enter. It takes keys whenever it shows.
Node addTextField(Stage& stage, const Node& parent, TextField field);

}  // namespace kestan2
