#pragma once

#include <functional>

#include "app/app.h"
#include "platform/window.h"

namespace kestan2 {

// Runs the app in a window, in real time. The parts of `run` are public for the benchmark to time.
class FrameLoop {
public:
    FrameLoop(App& app, Window& window);

    // Returns true when the app has finished, or false as soon as `goesOn`, asked between frames, says no.
    bool run(const std::function<bool()>& goesOn = [] { return true; });

    void update();
    // False when there was no need to. The picture may still be on its way when it returns.
    bool draw();
    // The picture that `draw` made is still being drawn.
    bool drawing() const { return window_.drawing(); }
    std::chrono::steady_clock::time_point shownAt() const { return window_.shownAt(); }
    // True when the next frame is due. False when input or a step comes before it, for `catchUp` to deal with
    // at once, so that no sound waits for a picture.
    bool waitForFrame();
    void catchUp();

    // Lets game time pass with no real time behind it.
    void skip(Millis time);
    // How far the game's clock is behind real time.
    Millis lag() const { return lagAt(window_.now()); }

private:
    Millis lagAt(Millis time) const { return time - clockStart_ - app_.game().clock.now(); }
    void advanceTo(Millis time);

    App& app_;
    Window& window_;
    // The window's time at which the game's clock read zero. A stall moves it on.
    Millis clockStart_;
};

}  // namespace kestan2
