#pragma once

#include "engine/input.h"
#include "ui/game.h"

namespace kestan2 {

// The whole game, on whatever machine it is given. Whoever runs it passes in the time and the input.
class App {
public:
    // Opens the store and starts towards the first screen. Throws when the store cannot be opened.
    App(const Machine& machine, Settings settings);

    void handle(const Input& input);
    void advance(Millis time) { game_.clock.advance(time); }
    // Runs the steps that fall due meanwhile, as they fall due; what is seen is brought up to date by the
    // next `advance`.
    void runDue(Millis time) { game_.clock.runDue(time); }
    // The once-a-frame work. It comes after the frame's time and input, and before `draw`.
    void endFrame();
    void draw() const { game_.stage.draw(); }

    // The app has saved and wants to end.
    bool finished() const { return finished_; }
    Game& game() { return game_; }

private:
    void on(const Touch& touch) { game_.stage.touch(touch); }
    void on(const Wheel& wheel) { game_.stage.wheel(wheel); }
    void on(const Typed& typed) { game_.stage.typed.dispatch(typed); }
    void on(const KeyPress& press);
    void on(SystemEvent event);
    void removeTemporaryRenders() const;

    Game game_;
    bool finished_ = false;
};

}  // namespace kestan2
