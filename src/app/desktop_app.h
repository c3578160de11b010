#pragma once

#include "app/config.h"
#include "app/frame_loop.h"

namespace kestan2 {

// The app on this machine, with its window open, ready for its first frame.
class DesktopApp {
public:
    // Throws when there is no place to save in, no window or no store.
    DesktopApp(const Config& config, Audio& audio);

    App& app() { return app_; }
    FrameLoop& loop() { return loop_; }

private:
    Directories directories_;
    Device device_;
    Window window_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Phone> phone_;
    std::unique_ptr<NativeModule> nativeModule_;
    std::unique_ptr<Calendar> calendar_;
    App app_;
    FrameLoop loop_{app_, window_};
};

}  // namespace kestan2
