#include "platform/input_translator.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/viewport.h"

namespace kestan2::platform {
namespace {

constexpr int mouseId = 0;
constexpr std::chrono::duration<double, std::milli> movePeriod{1000.0 / 60};

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_SPACE: return Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_BACKSPACE: return Key::backspace;
    default: return std::nullopt;
    }
}

}  // namespace

void InputTranslator::setWindowSize(Vec2 size) {
    windowSize_ = size;
    toContent_ = Viewport::letterboxed(size).toPixels().inverse();
}

void InputTranslator::add(const SDL_Event& event, Millis time) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return mouseButton(event.button, time);
    case SDL_MOUSEMOTION: return mouseMotion(event.motion, time);
    case SDL_MOUSEWHEEL:
        return emit(time,
                    Wheel{toContent_(Vec2{event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return finger(event.tfinger, time);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return key(event.key, time);
    case SDL_TEXTINPUT: return emit(time, Typed{event.text.text});
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) loseFocus(time);
        return;
    case SDL_APP_WILLENTERBACKGROUND: return emit(time, SystemEvent::applicationSuspend);
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return emit(time, SystemEvent::applicationExit);
    default: return;
    }
}

void InputTranslator::addAll(std::span<const SDL_Event> events, Millis since, Millis now) {
    std::ptrdiff_t count = 0;
    for (const SDL_Event& event : events) add(event, since + (now - since) * ++count / std::ssize(events));
}

std::vector<TimedInput> InputTranslator::take() {
    return std::exchange(inputs_, {});
}

void InputTranslator::emit(Millis time, Input input) {
    // A move that was held back must not make time run backwards.
    latest_ = std::max(latest_, time);
    inputs_.push_back({latest_, std::move(input)});
}

void InputTranslator::mouseButton(const SDL_MouseButtonEvent& event, Millis time) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT || down == mouseDown_) return;
    const Vec2 at = toContent_(Vec2{event.x, event.y});
    // What lies under the black bars cannot be seen, and so cannot be pressed.
    if (down && !screenArea.contains(at)) return;
    deliverMoves(time, 1);
    mouseDown_ = down;
    movesOwed_ = 0.5;
    emit(time, Touch{down ? Phase::began : Phase::ended, at, mouseId});
}

void InputTranslator::mouseMotion(const SDL_MouseMotionEvent& event, Millis time) {
    if (event.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
    heldMoves_.push_back({time, toContent_(Vec2{event.x, event.y})});
}

void InputTranslator::deliverMoves(Millis now, long atLeast) {
    movesOwed_ += (now - std::exchange(countedUntil_, now)) / movePeriod;
    const long due = std::max(std::lround(movesOwed_), atLeast);
    // The remainder dies away, so that frames at full speed settle on one move each, however they jitter.
    movesOwed_ = (movesOwed_ - static_cast<double>(due)) * 0.9;

    const long held = std::ssize(heldMoves_), count = std::min(due, held);
    for (long number = 1; number <= count; ++number) {
        const Move& move = heldMoves_[held * number / count - 1];
        emit(move.time, Touch{Phase::moved, move.at, mouseId});
    }
    if (count > 0) heldMoves_.clear();
}

void InputTranslator::finger(const SDL_TouchFingerEvent& event, Millis time) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const std::pair which{event.touchId, event.fingerId};
    const Vec2 at = toContent_(Vec2{event.x, event.y} * windowSize_);
    const auto known = fingers_.find(which);
    if (known == fingers_.end()) {
        if (event.type != SDL_FINGERDOWN || !screenArea.contains(at)) return;
        fingers_[which] = ++lastFingerId_;
        emit(time, Touch{Phase::began, at, lastFingerId_});
    } else if (event.type == SDL_FINGERUP) {
        emit(time, Touch{Phase::ended, at, known->second});
        fingers_.erase(known);
    } else {
        emit(time, Touch{Phase::moved, at, known->second});
    }
}

void InputTranslator::key(const SDL_KeyboardEvent& event, Millis time) {
    const auto pressed = keyFor(event.keysym.sym);
    if (!pressed) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && event.repeat) repeated_.insert(*pressed);
    if (event.repeat && pressed != Key::backspace) return;
    emit(time, KeyPress{*pressed, down, !down && repeated_.erase(*pressed) > 0});
}

void InputTranslator::loseFocus(Millis time) {
    mouseDown_ = false;
    heldMoves_.clear();
    fingers_.clear();
    emit(time, SystemEvent::focusLost);
}

}  // namespace kestan2::platform
