#include "app/desktop_app.h"

#include <fmt/core.h>

#include <chrono>
#include <random>

#include "app/drafts.h"
#include "engine/files.h"
#include "engine/log.h"
#include "platform/desktop_network.h"
#include "platform/native_module.h"

namespace kestan2 {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How often a copy that plays looks at its lock files, and renews them.
constexpr auto watchedEvery = std::chrono::seconds(2);

Device deviceFor(const Config& config, const Directories& directories) {
    Device device = describeDevice(directories.documents, config.deviceId);
    device.platformName = config.platformName;
    return device;
}

}  // namespace

DesktopApp::KeptIdentity::KeptIdentity(const std::filesystem::path& documents, const Device& device,
                                       bool keepsId) {
    try {
        if (keepsId && keepDeviceId(documents, device)) made_.push_back(documents / "device_id");
        if (keepNameKey(documents, device)) made_.push_back(documents / "name_key");
    } catch (...) {
        takeBack();
        throw;
    }
}

DesktopApp::KeptIdentity::~KeptIdentity() {
    takeBack();
}

void DesktopApp::KeptIdentity::takeBack() {
    std::error_code ignored;
    for (const std::filesystem::path& file : made_) std::filesystem::remove(file, ignored);
    made_.clear();
}

WindowOptions gameWindow(const Config& config, const std::filesystem::path& resources) {
    WindowOptions options = config.window;
    options.icon = resources / "shared/images/icon.png";
    return options;
}

// The store's lock file is named after it, so that the folder's is the one beside the store that lies in it.
DataFolder::DataFolder(const std::filesystem::path& dataDirOrEmpty)
    : directories_(findDirectories(dataDirOrEmpty)),
      lock_(directories_.documents, std::filesystem::path(store()) += ".lock"),
      // Another copy may reach the same store through a link from its own folder.
      storeLock_(CopyLock::ofStore(store(), storeLockFile())) {
    const bool storeKeptOut =
        !storeLock_ || storeLock_->keepsOthersOut() || (storeLockFile().empty() && lock_.holdsLockFile());
    if (!lock_.keepsOthersOut() || !storeKeptOut) warning_ = unlockedWarning(directories_.documents);
}

std::filesystem::path DataFolder::store() const {
    return Db::fileIn(directories_.documents);
}

std::filesystem::path DataFolder::storeLockFile() const {
    std::error_code ignored;
    std::filesystem::path beside = whereLinksLead(store()) += ".lock";
    const auto own = std::filesystem::weakly_canonical(directories_.documents, ignored) / "kestan2.db.lock";
    return beside == own ? std::filesystem::path() : beside;
}

void DataFolder::storeMade() {
    if (storeLock_) return storeLock_->storeMade(store());
    storeLock_ = CopyLock::ofStore(store(), storeLockFile());
}

bool DataFolder::holds() {
    // Both are asked, so that both are renewed.
    const bool folder = lock_.holds();
    return (!storeLock_ || storeLock_->holds()) && folder;
}

bool DataFolder::lost() const {
    return lock_.lost() || (storeLock_ && storeLock_->lost());
}

DesktopApp::DesktopApp(const Config& config, Audio& audio) : DesktopApp(config, audio, nullptr, nullptr) {}

DesktopApp::DesktopApp(const Config& config, Audio& audio, Window& window, std::unique_ptr<DataFolder> folder)
    : DesktopApp(config, audio, &window, std::move(folder)) {}

DesktopApp::DesktopApp(const Config& config, Audio& audio, Window* window, std::unique_ptr<DataFolder> folder)
    : folder_(folder ? std::move(folder) : std::make_unique<DataFolder>(config.dataDir)),
      directories_(folder_->directories()),
      device_(deviceFor(config, directories_)),
      identity_(directories_.documents, device_, config.deviceId.empty()),
      ownWindow_(window ? nullptr : std::make_unique<Window>(gameWindow(config, directories_.resources))),
      window_(window ? *window : *ownWindow_),
      network_(openNetwork()),
      phone_(openPhone()),
      nativeModule_(openNativeModule(audio, directories_.resources, device_)),
      calendar_(openCalendar()),
      app_({window_.graphics(), audio, *network_, *phone_, *nativeModule_, *calendar_, directories_, device_,
            std::random_device()(), [this] { return folder_->holds(); }},
           config.settings) {
    // A first start has made the store only now.
    folder_->storeMade();
    // Where another copy may be let in, its drafts may be in the middle of being written.
    if (folder_->keepsOthersOut()) removeLeftDrafts(directories_.documents);
    // Only a start that has opened its store leaves anything new on the disk.
    identity_.stays();
    try {
        makeTemporaryDirectory(directories_);
    } catch (const DirectoryError& error) {
        logLine(error.what());
    }
}

bool DesktopApp::run() {
    SteadyClock::time_point watched = SteadyClock::now();
    const bool finished = loop_.run([&] {
        if (SteadyClock::now() - watched < watchedEvery) return !folder_->lost();
        watched = SteadyClock::now();
        return folder_->holds();
    });
    if (finished) return true;
    // The game ends as when its window is closed: its music stops, a match hears that it has gone, and a
    // download stops writing. What its scenes save as they end is refused.
    app_.handle(SystemEvent::applicationExit);
    logLine(
        fmt::format("kestan2: another copy of KESTAN2 has taken over the saved games in {}; nothing more "
                    "is saved",
                    directories_.documents.string()));
    showStartNotice(window_, directories_.resources, takenOverNotice(directories_.documents));
    return false;
}

}  // namespace kestan2
