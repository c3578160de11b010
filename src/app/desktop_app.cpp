#include "app/desktop_app.h"

#include <random>

#include "app/drafts.h"
#include "engine/log.h"
#include "platform/desktop_network.h"
#include "platform/native_module.h"

namespace kestan2 {
namespace {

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

DesktopApp::DesktopApp(const Config& config, Audio& audio) : DesktopApp(config, audio, nullptr) {}

DesktopApp::DesktopApp(const Config& config, Audio& audio, Window& window)
    : DesktopApp(config, audio, &window) {}

DesktopApp::DesktopApp(const Config& config, Audio& audio, Window* window)
    : directories_(findDirectories(config.dataDir)),
      lock_(directories_.documents),
      // Another copy may reach the same store through a link from its own folder.
      storeLock_(CopyLock::ifReadable(Db::fileIn(directories_.documents))),
      device_(deviceFor(config, directories_)),
      identity_(directories_.documents, device_, config.deviceId.empty()),
      ownWindow_(window ? nullptr : std::make_unique<Window>(gameWindow(config, directories_.resources))),
      window_(window ? *window : *ownWindow_),
      network_(openNetwork()),
      phone_(openPhone()),
      nativeModule_(openNativeModule(audio, directories_.resources, device_)),
      calendar_(openCalendar()),
      app_({window_.graphics(), audio, *network_, *phone_, *nativeModule_, *calendar_, directories_, device_,
            std::random_device()()},
           config.settings) {
    // A first start has made the store only now.
    if (!storeLock_) storeLock_ = CopyLock::ifReadable(Db::fileIn(directories_.documents));
    if (!lock_.keepsOthersOut() || (storeLock_ && !storeLock_->keepsOthersOut())) {
        warning_ = unlockedWarning(directories_.documents);
    }
    // Where another copy may be let in, its drafts may be in the middle of being written.
    if (lock_.keepsOthersOut()) removeLeftDrafts(directories_.documents);
    // Only a start that has opened its store leaves anything new on the disk.
    identity_.stays();
    try {
        makeTemporaryDirectory(directories_);
    } catch (const DirectoryError& error) {
        logLine(error.what());
    }
}

}  // namespace kestan2
