#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// What holds the action open after the last round, and lets it go again.
struct SlideStop {
    // `tap` or `down`.
    Gesture releasedBy = Gesture::down;
    // It turns about this point as it catches. One that has a "slidestop_on" image shows that instead.
    Vec2 pivot;
    float angle = -2;
    // It catches already during a pull on an empty magazine, and pins the slide at the rear.
    bool catchesOnPull = true;
    bool catchesWithoutMagazine = false;
};

// A notch at the end of a charging handle's travel. Pushed up into it, the handle holds the bolt back; pulled
// down out of it, it flies home as the finger lifts. A locked handle takes no other pull, but the slide stop
// lets it go as well. Fitting parts leaves it where it is.
struct HandleLock {
    // The finger must be this far above where the touch began to push it in, and anywhere below to pull it
    // out.
    float rise = 20;
    // How long it takes to go in. Until then it stays at the rear whatever the finger does.
    Millis locksIn = 200ms;
    // Going in, it turns and lifts this far, by so many steps, or smoothly without any.
    int frames = 4;
    Vec2 lift;
    float turn = 0;
    Vec2 pivot;
    // It drops out of the notch in this time.
    Millis dropsIn = 0ms;
    // Shown in its place once it is in the notch, where the gun has it.
    std::string lockedImage = "slide_open";
    std::string lockSound = "slide_pull1";
    // Heard once a touch as it comes out.
    std::string releaseSound = "slide_pull1";
};

// A pistol's slide or a long gun's charging handle. Places are distances behind its home.
struct Slide {
    struct PullSound {
        float past;
        std::string stem;
    };
    // A fast pull crosses it slowly, behind the finger, as it works against the mainspring.
    struct StiffBand {
        float from = 0;
        float to = 0;
        float step = 2.6f;
    };
    // When the return after a shot is heard.
    enum class CycleSound { always, inSingleFire, never };
    // A handle that swings out of the picture as it is pulled: it narrows at each move of the pull, about a
    // point of its own, and springs back when the finger lifts, unless it is locked back.
    struct Fold {
        std::string part;
        Vec2 about;
        float step = 0.12f;
        float least = 0.2f;
        Millis backIn = 80ms;
    };
    // At the end of its travel the handle clicks as the finger moves down, or far enough up, each once until
    // the other has been heard. On a handle with a lock, going up pushes it into the notch instead, and the
    // click down lets it be pushed in again.
    struct EndClick {
        float rise = 20;
        std::string sound = "slide_pull1";
    };

    // The images that move with it.
    Names carries{"slide"};
    // Others that take a pull as well as "slide" does, such as a handle apart from its bolt.
    Names handles;
    // Shown in place of "slide" while the hand holds it or a lock keeps it back: the handle drawn pulled out
    // under the fingers. It rides, turns and lifts as the handle does.
    std::string heldImage;
    // Those that do so only under the hand, and stay behind in a shot.
    Names carriesByHand;
    // Those go home whenever the hand lets go, even while the action stays open behind them, and a pull of
    // an open action takes them from home.
    bool handGoesHomeAlone = false;
    // A bolt that is seen apart from the handle, which pushes it back but does not draw it forward. It rides
    // with the handle until the gun is cocked, then waits at the end of the travel while the handle goes home
    // alone, until the trigger lets it run home.
    Names bolt;
    float travel = 0;
    // It sticks once it is beyond this, short of its travel.
    std::optional<float> followsUntil;
    float ejectsAt = 0;
    std::vector<PullSound> pullSounds;
    StiffBand stiffBand;
    // With the safety on, it only budges while it is short of this.
    std::optional<float> travelOnSafe;
    // It follows the finger that far, instead of inching, and cocks nothing on the way.
    bool followsOnSafe = false;
    // A return from short of this has a softer sound.
    std::optional<float> shortStrokeBelow;
    Millis returnsIn = 30ms;
    std::optional<Fold> folds;
    std::optional<EndClick> endClick;

    // Where a shot throws it; 0 for a handle that stays put.
    float shotThrowsTo = 0;
    // Its return after a shot or from the slide stop, where that is not `returnsIn`.
    std::optional<Millis> cycleTime;
    CycleSound cycleSound = CycleSound::always;

    // Where it rests while the action is held open. Without this it goes home all the same.
    std::optional<float> heldOpenAt;
    // Held open, it inches back under a pull instead of following the finger.
    bool creeps = true;
    bool pullFreesIt = true;
    // Touching it while it is held open lets it go, if there is a round to feed or no magazine.
    bool tapFreesIt = false;
    SlideStop stop;
    std::optional<HandleLock> lock;
    // A finger that comes down on it while it is still on its way home works nothing until it lifts.
    // Otherwise such a touch takes it from where it comes to rest.
    bool ignoresLateTouches = false;
};

void install(Gun& gun, const Slide& slide);

}  // namespace kestan2::mechanics
