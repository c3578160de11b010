#include "platform/window.h"

#include <thread>

#include "platform/input_translator.h"
#include "platform/sdl_graphics.h"

namespace kestan2 {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds framePeriod{1'000'000'000 / 60};

}  // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : graphics(options), screen(options.offscreen ? nullptr : &graphics.display()) {}

    platform::SdlGraphics graphics;
    // Null offscreen.
    platform::Display* screen;
    platform::InputTranslator input;
    Uint64 openedAt = SDL_GetTicks64();
    SteadyClock::time_point frameStart = SteadyClock::now();
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options)) {}

Window::~Window() = default;

Graphics& Window::graphics() {
    return state_->graphics;
}

std::vector<TimedInput> Window::poll() {
    if (!state_->screen) return {};
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Time stamps wrap round at 32 bits; an age does not.
        const Millis age{SDL_GetTicks() - event.common.timestamp};
        state_->input.setWindowSize(state_->screen->windowSize());
        state_->input.add(event, now() - age);
    }
    return state_->input.take(now());
}

Millis Window::now() const {
    return Millis(SDL_GetTicks64() - state_->openedAt);
}

bool Window::minimised() const {
    return state_->screen && state_->screen->minimised();
}

void Window::present(const std::function<void()>& paint) {
    if (!minimised()) state_->graphics.present(paint);
}

bool Window::saveFrame(const std::filesystem::path& png, const std::function<void()>& paint) {
    return state_->graphics.saveFrame(png, paint);
}

void Window::waitForNextFrame() {
    // Where vsync has used up the period there is nothing left to sleep; a late frame is not caught up on.
    state_->frameStart = std::max(state_->frameStart + framePeriod, SteadyClock::now());
    std::this_thread::sleep_until(state_->frameStart);
}

}  // namespace kestan2
