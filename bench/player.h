#pragma once

#include "app/desktop_app.h"

namespace kestan2::bench {

// The figures are measured at the content's own size, whatever the screen.
inline const WindowOptions benchWindow{.fitsScreen = false};

// The wall time that a frame took.
struct Frame {
    // Input, steps and posing. What is done between this frame and the next counts too.
    double work = 0;
    double drawing = 0;
    bool drawn = false;
    // What the rasteriser drew, in screens' worth of pixels.
    double screens = 0;

    double whole() const { return work + drawing; }
};

// Plays the real app in its real window and frame loop, past the first start and the tutorial, and times
// every frame.
class Player {
public:
    Player(const std::filesystem::path& dataDir, Audio& audio);

    Game& game() { return desktop_.app().game(); }
    FrameLoop& loop() { return desktop_.loop(); }

    void play(Millis time);
    // Lets game time pass as fast as it can, with a frame for every so much of it.
    void hurry(Millis time, Millis step = 500ms);
    // Goes to a screen as the game itself would, and hurries until it has faded in.
    void open(Page page, const std::string& gunId = "");
    // The same for a gun, until its scan is over.
    void takeUp(const std::string& gunId);

    void press(Vec2 at);
    void release();
    // Taps the middle of the node with this id. Throws when there is none.
    void tap(std::string_view id);
    // The point nearest the middle of a part of the gun where a finger would touch that part. Throws when
    // there is none.
    Vec2 spotOn(std::string_view part);
    void drag(Vec2 from, Vec2 by, int steps = 10);
    void holdSpace(bool down);

    // The frames since the last call.
    std::vector<Frame> takeFrames() { return std::exchange(frames_, {}); }

private:
    void runFrame(Millis skipped);
    double screensDrawn();

    DesktopApp desktop_;
    Vec2 finger_;
    std::vector<Frame> frames_;
};

}  // namespace kestan2::bench
