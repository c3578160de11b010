#pragma once

#include <SDL_events.h>

#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/input.h"

namespace kestan2::platform {

// Turns SDL's events into the game's input. The game counts move events, so the mouse is made to act like a
// finger: it moves only while it is pressed, and 60 times a second however often it reports.
class InputTranslator {
public:
    void setWindowSize(Vec2 size);
    void add(const SDL_Event& event, Millis time);
    // For events that came at unknown times between `since` and `now`. SDL stamps an event only as it is
    // fetched, which would make a single move of all the dragging that is done during a slow frame.
    void addAll(std::span<const SDL_Event> events, Millis since, Millis now);
    // Moves keep in step with the frames where they can, so that what is dragged does not judder.
    void beginFrame(Millis now) { deliverMoves(now, 0); }

    bool hasInput() const { return !inputs_.empty(); }
    // All that has happened since the last call, in order.
    std::vector<TimedInput> take();

private:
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
    void deliverMoves(Millis now, long atLeast);

    Vec2 windowSize_ = screenArea.size;
    Transform toContent_;
    std::vector<TimedInput> inputs_;
    Millis latest_{0};

    bool mouseDown_ = false;
    std::vector<Move> heldMoves_;
    // How many moves the time up to `countedUntil_` still owes; a fraction either way.
    double movesOwed_ = 0;
    Millis countedUntil_{0};

    // From SDL's device and finger to the touch's id.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int lastFingerId_ = 0;

    // The keys that have repeated since they went down.
    std::set<Key> repeated_;
};

}  // namespace kestan2::platform
