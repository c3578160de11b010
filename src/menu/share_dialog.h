#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/clock.h"

namespace kestan2 {

struct Game;

// What a gun screen lends the sharing dialog. Other screens have nothing to share, and leave it empty.
struct ShareSubject {
    // The functions are called only while this lives.
    Scope visit;
    std::string gunId;
    std::function<bool()> is_customing;
    // Saves a picture of the gun, in the format that the file's name says.
    std::function<bool(const std::filesystem::path&)> capture;
};

// Offers to post a picture of the gun or to mail it. Nothing opens while the dialog or the parts window is
// open.
void createShare(Game& game, const ShareSubject& subject);

}  // namespace kestan2
