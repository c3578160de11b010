#pragma once

#include <filesystem>
#include <string>

#include "engine/input.h"
#include "engine/signal.h"
#include "online/libupdata/sync.h"

namespace kestan2::libupdata {

// Fetches a bundle of new files from the update API and unpacks it into the documents directory.
class Updata {
public:
    // From now on, the app's exit deletes whatever is left of a bundle.
    Updata(Clock& clock, Network& network, Signal<SystemEvent>& systemEvents, std::string updateApiBase,
           std::filesystem::path documents);

    // A run that is still under way is given up.
    void start(const Update& update);
    std::filesystem::path getFilePath(std::string_view name) const { return documents_ / name; }

    // Of the bundle's bytes received, and of its files written.
    Signal<Progress> GetContentUpdatedEvent;
    Signal<Progress> ExtractUpdatedEvent;

private:
    void onReceived(const Progress& progress);
    void onUnpacked(const Progress& progress);
    void endRun();

    Network& network_;
    std::string updateApiBase_;
    std::filesystem::path documents_;
    Lifetime life_;
    Lifetime run_;
};

}  // namespace kestan2::libupdata
