#include "app/frame_loop.h"

namespace kestan2 {
namespace {

// Of a longer stall, only this much reaches the game's clock.
constexpr Millis longestFrame = 250ms;

}  // namespace

FrameLoop::FrameLoop(App& app, Window& window)
    : app_(app), window_(window), clockStart_(window.now() - app.game().clock.now()) {}

bool FrameLoop::run(const std::function<bool()>& goesOn) {
    while (!app_.finished()) {
        if (!goesOn()) return false;
        update();
        draw();
        while (!waitForFrame()) catchUp();
    }
    return true;
}

void FrameLoop::update() {
    catchUp();
    // The frame's own steps, and its picture, see the tweens at its time.
    app_.advance(0ms);
    app_.endFrame();
}

bool FrameLoop::draw() {
    return window_.present([this] { app_.draw(); });
}

bool FrameLoop::waitForFrame() {
    return window_.waitForFrame(app_.game().clock.timeToNextStep(longestFrame) - lag());
}

void FrameLoop::skip(Millis time) {
    clockStart_ -= time;
    app_.advance(time);
}

void FrameLoop::advanceTo(Millis time) {
    app_.advance(std::max(lagAt(time), 0ms));
}

void FrameLoop::catchUp() {
    const auto events = window_.takeInput();
    const Millis now = window_.now();
    clockStart_ += std::max(lagAt(now) - longestFrame, 0ms);
    // Each event meets the game as it was at that moment, so gestures feel the same at any frame rate.
    for (const TimedInput& event : events) {
        advanceTo(event.time);
        app_.handle(event.input);
    }
    app_.runDue(std::max(lagAt(now), 0ms));
}

}  // namespace kestan2
