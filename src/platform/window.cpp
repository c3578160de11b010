#include "platform/window.h"

#include <utility>

#include "platform/input_translator.h"
#include "platform/real_time.h"
#include "platform/sdl_graphics.h"

namespace kestan2 {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds framePeriod{1'000'000'000 / 60};

bool spoilsPicture(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT || event.type == SDL_APP_DIDENTERFOREGROUND;
}

// Other work on the machine would hold up the frames, and the steps and sounds that wait on them, so the
// frames run ahead of it where the system allows. They stay ordinary work all the same, as do the threads
// that draw and decode for them: in real time, a frame that stalled or a driver that drew without pause would
// keep the player's desktop off those cores.
bool keepPace(const WindowOptions& options) {
    return !options.offscreen && platform::runAhead();
}

}  // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : graphics(options),
          screen(options.offscreen ? nullptr : &graphics.display()),
          keepsPace(keepPace(options)) {}

    Millis now() const { return std::chrono::floor<Millis>(SteadyClock::now() - openedAt); }

    void readEvents() {
        if (!screen) return;
        std::vector<SDL_Event> events;
        for (SDL_Event event; SDL_PollEvent(&event);) events.push_back(event);
        if (std::ranges::any_of(events, spoilsPicture)) screen->forgetShown();
        if (!events.empty()) input.setWindowSize(screen->windowSize());
        const Millis since = std::exchange(listenedAt, now());
        input.addAll(events, since, listenedAt);
    }

    platform::SdlGraphics graphics;
    // Null offscreen.
    platform::Display* screen;
    // Asked for once the driver has started the threads that draw, which go on drawing at the usual priority
    // while this one deals with steps and input.
    bool keepsPace;
    platform::InputTranslator input;
    SteadyClock::time_point openedAt = SteadyClock::now();
    SteadyClock::time_point nextFrame = openedAt + framePeriod;
    // Whatever events are waiting have happened since then.
    Millis listenedAt{0};
    SteadyClock::time_point shownAt;

    // Once the driver has drawn it, or at once when `wait`.
    void show(bool wait) {
        if (screen && (wait || screen->pictureReady()) && screen->show()) shownAt = SteadyClock::now();
    }
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options)) {}

Window::~Window() = default;

Graphics& Window::graphics() {
    return state_->graphics;
}

std::vector<TimedInput> Window::takeInput() {
    return state_->input.take();
}

Millis Window::now() const {
    return state_->now();
}

void Window::fitOnScreen() {
    if (!state_->screen) return;
    state_->screen->fitOnScreen();
    state_->input.setWindowSize(state_->screen->windowSize());
}

bool Window::minimised() const {
    return state_->screen && state_->screen->minimised();
}

bool Window::present(const std::function<void()>& paint) {
    state_->show(true);
    if (minimised() || !state_->graphics.present(paint)) return false;
    if (!drawing()) state_->shownAt = SteadyClock::now();
    return true;
}

bool Window::saveFrame(const std::filesystem::path& png, const std::function<void()>& paint, bool drawnAnew) {
    return state_->graphics.saveFrame(png, paint, drawnAnew);
}

bool Window::drawing() const {
    return state_->screen && !state_->screen->pictureReady();
}

SteadyClock::time_point Window::shownAt() const {
    return state_->shownAt;
}

bool Window::waitForFrame(Millis longest) {
    State& state = *state_;
    const auto start = SteadyClock::now();
    // Where vsync has used up the period there is nothing left to sleep; a late frame is not caught up on.
    state.nextFrame = std::max(state.nextFrame, start);
    const auto step = start + longest;

    // No frame starts before the last is on the screen, which is looked in on each millisecond until then.
    for (state.readEvents(); !state.input.hasInput(); state.readEvents()) {
        state.show(false);
        const bool drawing = this->drawing();
        const auto end = drawing ? step : std::min(state.nextFrame, step);
        const auto left = end - SteadyClock::now();
        if (left <= left.zero()) break;
        const Millis wait = drawing ? 1ms : std::max(std::chrono::ceil<Millis>(left), 1ms);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
        state.listenedAt = now();
    }
    state.show(false);
    if (drawing() || SteadyClock::now() < state.nextFrame) return false;
    state.nextFrame += framePeriod;
    state.input.beginFrame(now());
    return true;
}

}  // namespace kestan2
