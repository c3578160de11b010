#pragma once

#include <SDL_events.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/input.h"

namespace kestan2::platform {

// Turns SDL's events into the game's input. The game counts move events, so the mouse is made to act like a
// finger: it moves only while it is pressed, and 60 times a second however often it reports.
class InputTranslator {
public:
    void setWindowSize(Vec2 size);
    void add(const SDL_Event& event, Millis time);
    // All that has happened since the last call, in order.
    std::vector<TimedInput> take(Millis now);

private:
    using FineTime = std::chrono::duration<double, std::milli>;

    struct Move {
        Millis time;
        Vec2 at;
    };

    void emit(Millis time, Input input);
    void mouseButton(const SDL_MouseButtonEvent& event, Millis time);
    void mouseMotion(const SDL_MouseMotionEvent& event, Millis time);
    void finger(const SDL_TouchFingerEvent& event, Millis time);
    void key(const SDL_KeyboardEvent& event, Millis time);
    void loseFocus(Millis time);
    void deliverMove();
    void deliverMoveIfDue(Millis time);

    Vec2 windowSize_ = screenArea.size;
    Transform toContent_;
    std::vector<TimedInput> inputs_;
    Millis latest_{0};

    bool mouseDown_ = false;
    std::optional<Move> heldMove_;
    FineTime moveDue_{0};

    // From SDL's device and finger to the touch's id.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int lastFingerId_ = 0;
};

}  // namespace kestan2::platform
