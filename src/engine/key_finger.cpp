#include "engine/key_finger.h"

#include "engine/stage.h"

namespace kestan2 {

void useKeyAsFinger(Stage& stage, Key key, const Node& control, Vec2 stroke) {
    // The mouse and real fingers count upwards from 0.
    const int finger = -1 - static_cast<int>(key);
    stage.keys.listen(control.scope(), [=, &stage](const KeyPress& press) {
        if (press.key != key) return;
        const Vec2 at = control.bounds().centre();
        if (!press.down) return stage.touch({Phase::ended, at, finger});

        const auto listeners = stage.listenersAt(at);
        if (listeners.empty() || listeners.front() != control) return;
        stage.touch({Phase::began, at, finger});
        stage.touch({Phase::moved, at + stroke, finger});
    });
}

}  // namespace kestan2
