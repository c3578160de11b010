#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/clock.h"
#include "engine/network.h"
#include "online/libupdata/http_text.h"
#include "online/libupdata/progress.h"

namespace kestan2::libupdata {

struct DownloadOrder {
    Location from;
    std::filesystem::path file;
    // The length of the whole, above 0.
    std::int64_t total = 0;
    // The most that is received in one frame, above 0.
    std::int64_t blockSize = 0;
    bool ranged = false;
    // From the first byte of a range to its last.
    std::int64_t span = 0;
};

// Fetches into a new file, one block a frame, for as long as `scope` lives. It follows redirects and tries
// again after a time-out; anything else that goes wrong ends it with an error.
void download(Network& network, const Scope& scope, DownloadOrder order, ProgressListener listener);

}  // namespace kestan2::libupdata
