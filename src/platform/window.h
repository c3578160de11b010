#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/millis.h"

namespace kestan2 {

struct WindowOptions {
    int width = 800;
    int height = 480;
    // On a larger screen the window opens as large as sits comfortably on it, at the same proportions.
    bool fitsScreen = true;
    bool fullscreen = false;
    // Needs no display, has no input, and sets up no video until something is drawn. A process may have any
    // number of offscreen windows, or one real one.
    bool offscreen = false;
    std::filesystem::path icon;
};

// The game's window: the content area letterboxed into it, its input, and the pace of its frames.
class Window {
public:
    // Throws std::runtime_error when no window can be opened.
    explicit Window(const WindowOptions& options);
    ~Window();

    // Its pictures may outlive the window.
    Graphics& graphics();

    // Sleeps for what is left of this sixtieth of a second, and gives true. Gives false instead when
    // `longest` is over sooner, or when there is input.
    bool waitForFrame(Millis longest);
    // What the waits have seen since the last call. SIGINT and SIGTERM arrive as `applicationExit`.
    std::vector<TimedInput> takeInput();
    // The time since the window was opened.
    Millis now() const;
    bool minimised() const;
    // Makes a window that is larger than its screen smaller, to sit in the middle of it.
    void fitOnScreen();

    // Shows what `paint` draws through `graphics()`, over black. False when that took no drawing, as
    // the window shows it already or is minimised. A minimised window does not even call `paint`. Where the
    // driver draws on threads of its own, the picture shows once they are done, which `waitForFrame` looks
    // out for; meanwhile input and steps are dealt with.
    bool present(const std::function<void()>& paint);
    // A picture that `present` was given is still being drawn.
    bool drawing() const;
    // When the latest picture went on the screen.
    std::chrono::steady_clock::time_point shownAt() const;
    // Writes what `present` would show, from the layers that it keeps or, when `drawnAnew`, from scratch.
    bool saveFrame(const std::filesystem::path& png, const std::function<void()>& paint,
                   bool drawnAnew = false);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestan2
