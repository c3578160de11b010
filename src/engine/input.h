#pragma once

#include <string>
#include <variant>

#include "engine/geometry.h"
#include "engine/millis.h"

namespace kestan2 {

enum class Phase { began, moved, ended, cancelled };

// One event of one finger, in content coordinates.
struct Touch {
    Phase phase = Phase::began;
    Vec2 at;
    // Tells fingers apart while they are down.
    int id = 0;
    // Where this finger came down. The stage fills it in.
    Vec2 start;

    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

struct Wheel {
    Vec2 at;
    // Notches; positive scrolls towards the top.
    float turn = 0;
};

enum class Key { back, space, enter, backspace };

// Only `backspace` repeats while it is held.
struct KeyPress {
    Key key = Key::back;
    bool down = true;
    // As it is let go: it was held long enough to repeat, so it was no tap. A key that was held down before
    // the window had the keyboard comes in as it repeats, and so is always held.
    bool held = false;
};

// Characters from the keyboard, in UTF-8.
struct Typed {
    std::string text;
};

enum class SystemEvent { focusLost, applicationSuspend, applicationExit };

using Input = std::variant<Touch, Wheel, KeyPress, Typed, SystemEvent>;

struct TimedInput {
    // When it happened, on the clock of the window that reports it.
    Millis time{0};
    Input input;
};

}  // namespace kestan2
