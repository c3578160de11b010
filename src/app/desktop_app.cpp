#include "app/desktop_app.h"

#include <random>

#include "engine/log.h"
#include "platform/desktop_network.h"
#include "platform/native_module.h"

namespace kestan2 {
namespace {

Device deviceFor(const Config& config, const Directories& directories) {
    Device device = describeDevice(directories.documents);
    device.platformName = config.platformName;
    if (!config.deviceId.empty()) device.id = config.deviceId;
    return device;
}

}  // namespace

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
      device_(deviceFor(config, directories_)),
      ownWindow_(window ? nullptr : std::make_unique<Window>(gameWindow(config, directories_.resources))),
      window_(window ? *window : *ownWindow_),
      network_(openNetwork()),
      phone_(openPhone()),
      nativeModule_(openNativeModule(audio, directories_.resources, device_)),
      calendar_(openCalendar()),
      app_({window_.graphics(), audio, *network_, *phone_, *nativeModule_, *calendar_, directories_, device_,
            std::random_device()()},
           config.settings) {
    // Only a start that has opened its store leaves anything new on the disk.
    if (config.deviceId.empty()) keepDeviceId(directories_.documents, device_);
    keepNameKey(directories_.documents, device_);
    try {
        makeTemporaryDirectory(directories_);
    } catch (const DirectoryError& error) {
        logLine(error.what());
    }
}

}  // namespace kestan2
