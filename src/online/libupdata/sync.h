#pragma once

#include <filesystem>
#include <string>

#include "engine/clock.h"
#include "engine/network.h"
#include "online/libupdata/progress.h"

namespace kestan2::libupdata {

// Which update is wanted.
struct Update {
    std::string app;
    int fromId = 0;
    int toId = 0;
    std::string country;
};

// Asks the update API where the bundle lies and how long it is, and downloads it into `file`. When the API
// does not answer, the listener hears nothing.
void startSession(Network& network, const Scope& scope, const std::string& updateApiBase,
                  const Update& update, const std::filesystem::path& file, const ProgressListener& listener);

}  // namespace kestan2::libupdata
