#pragma once

#include <memory>
#include <optional>

#include "engine/physics.h"
#include "engine/signal.h"
#include "mechanics/parts.h"
#include "overlay/gun_screen.h"
#include "ui/game.h"

namespace kestan2 {
class InfoGun;
}

namespace kestan2::mechanics {

struct GunDefinition;

// One working piece of a gun. It keeps its own state, and its pictures follow from that alone.
class Mechanism {
public:
    Mechanism() = default;
    Mechanism(const Mechanism&) = delete;
    Mechanism& operator=(const Mechanism&) = delete;
    virtual ~Mechanism() = default;

    // Called once a frame.
    virtual void pose() {}
};

// One of the gun's sounds, loaded ahead. Calling it plays it; an empty one is silent.
class Cue {
public:
    Cue() = default;
    Cue(Sound& sound, ClipRef clip) : sound_(&sound), clip_(std::move(clip)) {}

    void operator()() const {
        if (clip_) sound_->playLocalSound(clip_);
    }

private:
    Sound* sound_ = nullptr;
    ClipRef clip_;
};

// One move event of a pull on the slide.
struct SlideMove {
    enum class Kind {
        // The slide follows the finger, which has gone further back, or has not.
        back,
        forth,
        // A held-open slide inches off its stop.
        creep,
        // It was already beyond its travel.
        beyond,
    };

    Kind kind;
    // How far behind its home the slide is now.
    float offset;
};

// The slide has been let go, by the hand, the slide stop or a shot.
struct SlideReturn {
    // Otherwise it is held open.
    bool goesHome;
    float from;
    Millis time;
};

// The whole gun's place in the hand: how far it has been driven rearward, and how far its muzzle has risen.
struct Stance {
    float back = 0;
    float rise = 0;

    friend Stance operator+(Stance a, Stance b) { return {a.back + b.back, a.rise + b.rise}; }
    friend Stance operator-(Stance a, Stance b) { return {a.back - b.back, a.rise - b.rise}; }
    friend Stance operator*(Stance a, float factor) { return {a.back * factor, a.rise * factor}; }
};

struct StanceLeg {
    Stance to;
    Millis time;
    Easing easing = Easing::inOutQuad;
};

// The gun of one visit: its parts, its mechanisms, and what they share. Mechanisms do not know each other;
// they meet in the flags and signals here.
class Gun {
public:
    Gun(Game& game, const GunDefinition& definition, GunState& state, GunScreen& screen, InfoGun& overlay);

    // --- For the scene.

    // Shows what is fitted now.
    void buildGunParts();
    void pose();

    // --- For setting a mechanism up.

    template <typename Work, typename Definition>
    void add(const Definition& definition) {
        mechanisms_.push_back(std::make_unique<Work>(*this, definition));
    }
    Cue cue(std::string_view stem) const;
    std::string picturePath(std::string_view file) const;

    // The gun follows one finger at a time, and none while the overlay covers it. A handler that has heard
    // `began` always hears `ended` or `cancelled`.
    void onTouch(const Node& node, TouchHandler handler);
    void onTouch(
        Part& part, TouchHandler handler, std::function<bool()> active = [] { return true; });
    // An unseen area that takes touches, for a control that works even when nothing is drawn for it.
    void onTouch(const Rect& zone, TouchHandler handler);
    // A shadow that the gun casts on its backdrop, left out of its pictures unless the backdrop keeps it.
    void castsShadow(const Part& part);

    // --- For working.

    // +1 when the muzzle points left, so that rearward is to the right; else -1.
    float rearward() const;
    bool isFitted(const Fitted& condition) const { return condition.holds(fitted); }
    bool slideAtRest() const { return slide_ready && state._is_slide_return; }
    // A live round is in the chamber. On an action cycled by hand a fed round counts before its handle is
    // turned down, and a fired case never does.
    bool roundChambered() const {
        return cycledByHand ? state._is_ammo_loading && !in_fire_cycle : state._is_ammo_loaded;
    }
    // What the filled magazine that is drawn holds: the gun's, or that of the one on its way in.
    int roundsInFilledMagazine() const { return magazine_seated ? state._magazine_ammo_num : roundsComing; }

    // Fires the chambered round. Every way of firing ends here.
    void discharge();
    // Takes the stance through the legs, in place of any that are under way. `arrived` hears each leg's
    // index.
    void moveStance(std::vector<StanceLeg> legs, std::function<void(std::size_t)> arrived = {});

    Game& game;
    const GunDefinition& definition;
    GunState& state;
    GunScreen& screen;
    InfoGun& overlay;
    const Scope steps;
    const Physics physics;
    // Under all the parts, and moving with them.
    const Node underlay;
    Parts parts;
    CustomList fitted;

    Stance stance;
    // The gun is tipped or shaken in the hand, on top of its stance.
    struct {
        float angle = 0;
        Vec2 about;
        float lift = 0;
    } tilt;
    // From the usual bore to that of the barrel that fires next.
    Vec2 boreShift;

    // No return of the slide is running.
    bool slide_ready = true;
    // From a shot until the slide has come to rest; on an action cycled by hand, until the fired case is
    // drawn out of the chamber.
    bool in_fire_cycle = false;
    // A shot leaves its case in the chamber, and the hand's working of the action dispatches `cycled`.
    bool cycledByHand = false;
    // A bolt worked by hand: how far it stands behind home, whether its handle is up far enough to draw it,
    // whether it is up at all, and whether the bolt stands at the end of its travel.
    struct {
        float drawn = 0;
        bool lifted = false;
        bool turned = false;
        bool back = false;
        // The middle of its handle as it stands turned, at home, in the drawing's coordinates.
        Vec2 handle;
    } bolt;
    bool magazine_seated = true;
    // It counts as seated a moment before it is right home.
    bool magazineHome = true;
    // The magazine in the gun, or on its way in, has its rounds: not from a release until the refill.
    bool magazineFilled = true;
    // The rounds of a filled magazine on its way in. The gun takes them only once it is seated.
    int roundsComing = 0;
    bool magazineLooksLoaded = false;
    bool slideHeld = false;
    // A charging handle stands locked at the rear, or is going into its notch.
    bool handleLocked = false;
    // The safety holds the handle where it stands: it can go no further back, so it cannot be let go.
    bool handleHeldBySafety = false;
    bool is_trigger_hold = false;
    // The gun is kicking too hard for the trigger to be pulled.
    bool recoil_running = false;
    // A break-open gun's latch is not home, or its barrels are open.
    bool unlatched = false;
    bool breechOpen = false;
    // The open breech still holds fired cases.
    bool casesInBreech = false;
    // The rail modules follow a drag, and do nothing else.
    bool modulesMovable = false;
    // A grenade has its ring and pin out, and has been thrown and is not yet back in the hand.
    struct {
        bool pulled = false;
        bool thrown = false;
    } grenade;

    Signal<SlideMove> slideMoved;
    Signal<SlideReturn> slideReturning;
    // The slide has come to rest, at home or held open.
    Signal<> slideStopped;
    // A live round is pulled out by hand, at this many units for each move event.
    Signal<float> roundPulledOut;
    // The same for a fired case.
    Signal<float> casePulledOut;
    Signal<> hammerCocked;
    Signal<> hammerFell;
    Signal<> decockAsked;
    Signal<> safetyTakenOff;
    Signal<> triggerReleased;
    // The bolt has been let go from the rear, and will be home after this long.
    Signal<Millis> boltReleased;
    // A shot: first all that it does at once, then the cycling of the action.
    Signal<> fired;
    Signal<> cycled;
    // A loading by hand has been asked for. An action that must stand open for it opens itself.
    Signal<> loadingBegun;
    // Something other than a shot lights up the backdrop.
    Signal<> flashed;
    Signal<> rebuilt;
    Signal<> leaving;

private:
    bool onGunTouch(Touch touch, const TouchHandler& handler);
    void guardTrigger();
    void runStanceLeg(std::size_t index);

    std::vector<std::unique_ptr<Mechanism>> mechanisms_;
    // The opening of the trigger's guard, where no fitted part takes a touch, and whether it is still to be
    // found for what is fitted now.
    Node guard_;
    bool guardDue_ = false;
    std::optional<int> finger_;
    // The control that the finger came down on.
    TouchHandler worked_;
    struct {
        std::vector<StanceLeg> legs;
        std::function<void(std::size_t)> arrived;
        Step step;
    } stanceRun_;
};

}  // namespace kestan2::mechanics
