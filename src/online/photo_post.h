#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/clock.h"
#include "engine/social_network.h"

namespace kestan2 {

struct PhotoPost {
    std::string appId;
    std::string message;
    std::filesystem::path picture;
    // Not called when the login fails or no answer comes.
    std::function<void(bool posted)> onAnswer;
};

// Logs in to the social network and posts the picture. Once `scope` has ended, nothing more is sent or told.
void postPhoto(SocialNetwork& social, const Scope& scope, const PhotoPost& post);

}  // namespace kestan2
