#include "app/desktop_app.h"

#include <random>

#include "platform/desktop.h"
#include "platform/desktop_network.h"
#include "platform/native_module.h"

namespace kestan2 {
namespace {

WindowOptions withIcon(WindowOptions options, const Directories& directories) {
    options.icon = directories.resources / "shared/images/icon.png";
    return options;
}

Device deviceFor(const Config& config, const Directories& directories) {
    Device device = describeDevice(directories.documents);
    device.platformName = config.platformName;
    if (!config.deviceId.empty()) device.id = config.deviceId;
    return device;
}

}  // namespace

DesktopApp::DesktopApp(const Config& config, Audio& audio)
    : directories_(findDirectories(config.dataDir)),
      device_(deviceFor(config, directories_)),
      window_(withIcon(config.window, directories_)),
      network_(openNetwork()),
      phone_(openPhone()),
      nativeModule_(openNativeModule(audio, directories_.resources, device_)),
      calendar_(openCalendar()),
      app_({window_.graphics(), audio, *network_, *phone_, *nativeModule_, *calendar_, directories_, device_,
            std::random_device()()},
           config.settings) {}

}  // namespace kestan2
