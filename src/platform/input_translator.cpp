#include "platform/input_translator.h"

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

std::vector<TimedInput> InputTranslator::take(Millis now) {
    deliverMoveIfDue(now);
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
    deliverMove();
    mouseDown_ = down;
    moveDue_ = time + movePeriod / 2;
    emit(time, Touch{down ? Phase::began : Phase::ended, at, mouseId});
}

void InputTranslator::mouseMotion(const SDL_MouseMotionEvent& event, Millis time) {
    if (event.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
    if (heldMove_ && time > heldMove_->time) deliverMoveIfDue(time);
    heldMove_ = {time, toContent_(Vec2{event.x, event.y})};
}

void InputTranslator::deliverMove() {
    if (const auto move = std::exchange(heldMove_, std::nullopt))
        emit(move->time, Touch{Phase::moved, move->at, mouseId});
}

void InputTranslator::deliverMoveIfDue(Millis time) {
    if (!heldMove_ || time < moveDue_) return;
    deliverMove();
    // Half a period of slack lets each frame have its move even though frames jitter.
    moveDue_ = std::max<FineTime>(moveDue_ + movePeriod, time + movePeriod / 2);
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
    if (!pressed || (event.repeat && pressed != Key::backspace)) return;
    emit(time, KeyPress{*pressed, event.type == SDL_KEYDOWN});
}

void InputTranslator::loseFocus(Millis time) {
    mouseDown_ = false;
    heldMove_.reset();
    fingers_.clear();
    emit(time, SystemEvent::focusLost);
}

}  // namespace kestan2::platform
