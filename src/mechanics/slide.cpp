#include "mechanics/slide.h"

#include <cmath>
#include <limits>

namespace kestan2::mechanics {
namespace {

constexpr float creepStep = 2;
// In units for each move event.
constexpr float fastPull = 2;
constexpr Millis catchTime = 20ms;
constexpr Millis stillFinger = 60ms;
constexpr Millis strainPeriod = 16ms;

class SlideWork : public Mechanism {
public:
    SlideWork(Gun& gun, const Slide& slide)
        : gun_(gun),
          state_(gun.state),
          slide_(slide),
          carried_(gun.parts.all(slide.carries)),
          carriedByHand_(gun.parts.all(slide.carriesByHand)),
          bolt_(gun.parts.all(slide.bolt)),
          folding_(slide.folds ? &gun.parts[slide.folds->part] : nullptr),
          stop_(gun.parts["slidestop"]),
          stopOn_(gun.parts.has("slidestop_on") ? &gun.parts["slidestop_on"] : nullptr),
          handle_(gun.parts["slide"]),
          heldHandle_(slide.heldImage.empty() ? nullptr : &gun.parts[slide.heldImage]),
          inNotchImage_(slide.lock && gun.parts.has(slide.lock->lockedImage)
                            ? &gun.parts[slide.lock->lockedImage]
                            : nullptr),
          push_(gun.cue("slide_push1")),
          shortPush_(gun.cue(slide.shortStrokeBelow ? "slide_push2" : "")),
          lockCue_(gun.cue(slide.lock ? slide.lock->lockSound : "")),
          releaseCue_(gun.cue(slide.lock ? slide.lock->releaseSound : "")),
          endClickCue_(gun.cue(slide.endClick ? slide.endClick->sound : "")) {
        for (const auto& sound : slide.pullSounds) pullCues_.push_back(gun.cue(sound.stem));

        const auto onSlide = [this](const Touch& touch) { onSlideTouch(touch); };
        gun.onTouch(handle_, onSlide);
        for (Part& handle : gun.parts.all(slide.handles)) gun.onTouch(handle, onSlide);
        if (inNotchImage_) gun.onTouch(*inNotchImage_, onSlide);
        if (heldHandle_) gun.onTouch(*heldHandle_, onSlide);
        const auto onStop = [this](const Touch& touch) { onStopTouch(touch); };
        gun.onTouch(stop_, onStop);
        if (stopOn_) gun.onTouch(*stopOn_, onStop);
        gun.cycled.listen(gun.steps, [this] { cycle(); });
        gun.boltReleased.listen(gun.steps, [this](Millis time) { runBoltHome(time); });
    }

    void pose() override {
        gun_.handleHeldBySafety = state_.locked() && slide_.travelOnSafe && offset_ >= *slide_.travelOnSafe;
        for (Part& part : carried_) part.ride({offset_ * gun_.rearward(), 0});
        for (Part& part : carriedByHand_) part.ride({handOffset() * gun_.rearward(), 0});
        for (Part& part : bolt_) part.ride({boltOffset() * gun_.rearward(), 0});
        if (slide_.lock) poseNotch(*slide_.lock);
        if (heldHandle_) poseHeld();
        if (folding_) folding_->stretch({width_, 1}, slide_.folds->about);
        if (stopOn_) {
            stop_.show(!stopRaised_);
            stopOn_->show(stopRaised_);
        } else if (stopRaised_) {
            stop_.turn(slide_.stop.angle, slide_.stop.pivot);
        }
    }

private:
    // One pull, from the finger coming down to its lifting.
    struct Stroke {
        int slide_count = 0;
        float lastDistance = 0;
        bool lagging = false;
        std::size_t soundsPlayed = 0;
        // Where the slide stood as the finger came down.
        float from = 0;
        // The handle has come out of its notch under this finger, and goes home when it lifts.
        bool released = false;
        bool releaseHeard = false;
        // The clicks at the end of the travel, as the finger went down and up there.
        bool downHeard = false;
        bool upHeard = false;
        // It came down while the slide was on its way, on a slide that then ignores it.
        bool ignored = false;
    };
    enum class Notch { out, goingIn, in };

    bool heldOpen() const { return !state_._is_slide_return; }
    float boltOffset() const {
        if (boltRun_.running()) return boltRunAt_;
        return state_.cocked() ? slide_.travel : offset_;
    }
    float handOffset() const {
        if (slide_.handGoesHomeAlone) return hand_;
        return gun_.in_fire_cycle ? 0 : offset_;
    }
    float restingOffset() const { return heldOpen() ? slide_.heldOpenAt.value_or(0) : 0; }
    bool followerLiftsStop() const {
        return state_._magazine_ammo_num == 0 && (gun_.magazine_seated || slide_.stop.catchesWithoutMagazine);
    }

    void onSlideTouch(const Touch& touch) {
        gun_.slideHeld = !touch.isOver();
        strain_.cancel();
        if (touch.phase == Phase::began) {
            stroke_ = {.from = gun_.slide_ready ? offset_ : restingOffset(),
                       .ignored = !gun_.slide_ready && slide_.ignoresLateTouches};
        }
        if (touch.isOver() && notch_ == Notch::out) unfold();
        if (!gun_.slide_ready || stroke_.ignored) return;

        if (touch.phase == Phase::moved) {
            const float distance = (touch.at.x - touch.start.x) * gun_.rearward();
            if (distance > 0) fold();
            if (notch_ != Notch::out) return holdInNotch(touch);
            if (distance > 0) pull(distance);
            stroke_.lastDistance = distance;
            strainAfter(stillFinger);
            if (offset_ >= slide_.travel) atEndOfTravel(touch);
        } else if (touch.isOver() && notch_ == Notch::out) {
            const bool tapped = touch.phase == Phase::ended && slide_.tapFreesIt && heldOpen();
            const bool handMoved = slide_.handGoesHomeAlone && hand_ > 0;
            if (offset_ != restingOffset() || handMoved || tapped || stroke_.released)
                closeslide(slide_.returnsIn);
        }
    }

    void atEndOfTravel(const Touch& touch) {
        const float rise = touch.start.y - touch.at.y;
        const bool clicks = slide_.endClick.has_value();
        if (slide_.lock && rise > slide_.lock->rise && !(clicks && stroke_.upHeard)) {
            stroke_.upHeard = true;
            stroke_.downHeard = false;
            return pushIntoNotch(*slide_.lock);
        }
        if (!clicks) return;
        if (rise < 0 && !std::exchange(stroke_.downHeard, true)) {
            stroke_.upHeard = false;
            endClickCue_();
        } else if (!slide_.lock && rise > slide_.endClick->rise && !std::exchange(stroke_.upHeard, true)) {
            stroke_.downHeard = false;
            endClickCue_();
        }
    }

    // A finger on a locked handle keeps the hammer back, and once the handle is right in, a pull down lets it
    // out. Until then it stays at the rear whatever the finger does.
    void holdInNotch(const Touch& touch) {
        gun_.slideMoved.dispatch({SlideMove::Kind::beyond, offset_});
        if (notch_ == Notch::in && touch.at.y > touch.start.y) leaveNotch();
    }

    void pushIntoNotch(const HandleLock& lock) {
        notch_ = Notch::goingIn;
        gun_.handleLocked = true;
        lockCue_();
        notchStep_ =
            gun_.steps.animate(inNotch_, 1, {lock.locksIn, Easing::linear, [this] { notch_ = Notch::in; }});
    }

    void leaveNotch() {
        notch_ = Notch::out;
        gun_.handleLocked = false;
        stroke_.released = true;
        if (!std::exchange(stroke_.releaseHeard, true)) releaseCue_();
        notchStep_.cancel();
        const Millis dropsIn = slide_.lock->dropsIn;
        if (dropsIn > 0ms) {
            notchStep_ = gun_.steps.animate(inNotch_, 0, {dropsIn, Easing::inQuad});
        } else {
            inNotch_ = 0;
        }
    }

    // The handle turns and lifts into its notch by whole frames, and once it is in, a picture of it there may
    // take its place.
    float notchDepth(const HandleLock& lock) const {
        const float frames = static_cast<float>(lock.frames);
        return lock.frames > 0 ? std::ceil(inNotch_ * frames) / frames : inNotch_;
    }

    void poseNotch(const HandleLock& lock) {
        const float into = notchDepth(lock);
        const bool pictured = inNotchImage_ && notch_ == Notch::in;
        handle_.turn(lock.turn * into * gun_.rearward(), lock.pivot).shift(lock.lift * into).show(!pictured);
        if (!inNotchImage_) return;
        inNotchImage_->ride({offset_ * gun_.rearward(), 0}).show(pictured);
    }

    // The held picture takes the handle's place and whatever moves the notch gives it.
    void poseHeld() {
        const bool held = gun_.slideHeld || notch_ != Notch::out;
        heldHandle_->ride({offset_ * gun_.rearward(), 0}).show(held);
        if (held) handle_.show(false);
        if (!slide_.lock) return;
        const HandleLock& lock = *slide_.lock;
        const float into = notchDepth(lock);
        heldHandle_->turn(lock.turn * into * gun_.rearward(), lock.pivot).shift(lock.lift * into);
    }

    void fold() {
        if (!folding_) return;
        unfold_.cancel();
        width_ = std::max(width_ - slide_.folds->step, slide_.folds->least);
    }

    void unfold() {
        if (folding_) unfold_ = gun_.steps.animate(width_, 1, {slide_.folds->backIn, Easing::linear});
    }

    // A finger that is held against the spring trembles, and so works the slide on through its stiff band.
    // A mouse lies still, so the slide does that by itself.
    void strainAfter(Millis wait) {
        if (!stroke_.lagging || offset_ >= stroke_.lastDistance) return;
        strain_ = gun_.steps.after(wait, [this] {
            const float distance = std::exchange(stroke_.lastDistance, 0);
            pull(distance);
            stroke_.lastDistance = distance;
            strainAfter(strainPeriod);
        });
    }

    void pull(float distance) {
        if (heldOpen() && slide_.pullFreesIt) slidereturn_force_ = true;
        const bool onSafe = state_.locked() && slide_.travelOnSafe;
        if (onSafe && !slide_.followsOnSafe) {
            if (offset_ < *slide_.travelOnSafe) offset_ += creepStep;
            return;
        }

        const float speed =
            stroke_.slide_count > 0 ? distance / stroke_.slide_count : std::numeric_limits<float>::infinity();
        const SlideMove::Kind kind = onSafe ? followOnSafe(distance) : follow(distance, speed);
        handReturn_.cancel();
        hand_ = heldOpen() ? std::min(distance, slide_.travel) : offset_;
        gun_.slideMoved.dispatch({kind, offset_});
        while (stroke_.soundsPlayed < pullCues_.size() &&
               offset_ > slide_.pullSounds[stroke_.soundsPlayed].past) {
            pullCues_[stroke_.soundsPlayed++]();
        }
        if (offset_ > slide_.ejectsAt) passEjector(speed);
    }

    SlideMove::Kind follow(float distance, float speed) {
        if (offset_ > slide_.followsUntil.value_or(slide_.travel)) return SlideMove::Kind::beyond;
        ++stroke_.slide_count;
        if (heldOpen() && slide_.creeps) {
            offset_ += creepStep;
            return SlideMove::Kind::creep;
        }

        const Slide::StiffBand& band = slide_.stiffBand;
        stroke_.lagging = offset_ > band.from && offset_ < band.to && speed > fastPull;
        offset_ = std::min(stroke_.lagging ? offset_ + band.step : stroke_.from + distance, slide_.travel);
        if (stopRaised_ && slide_.stop.catchesOnPull) offset_ = slide_.travel;
        return distance > stroke_.lastDistance ? SlideMove::Kind::back : SlideMove::Kind::forth;
    }

    // Short of the ejector, and too short to draw the hammer.
    SlideMove::Kind followOnSafe(float distance) {
        if (offset_ < *slide_.travelOnSafe) {
            ++stroke_.slide_count;
            offset_ = std::min(restingOffset() + distance, *slide_.travelOnSafe);
        }
        return SlideMove::Kind::creep;
    }

    void passEjector(float speed) {
        if (slide_cycled_ && slide_.stop.catchesOnPull && followerLiftsStop()) stopRaised_ = true;
        slide_cycled_ = true;
        if (std::exchange(state_._is_ammo_loaded, false)) gun_.roundPulledOut.dispatch(speed);
    }

    void onStopTouch(const Touch& touch) {
        const bool asked = slide_.stop.releasedBy == Gesture::tap
                               ? touch.phase == Phase::began
                               : touch.phase == Phase::moved && touch.at.y > touch.start.y;
        if (!asked || !gun_.slide_ready) return;
        // It frees a locked handle as the hand would, even one still going in: a handle that has gone home
        // is never locked.
        if (notch_ != Notch::out) {
            leaveNotch();
            unfold();
            return closeslide(slide_.returnsIn);
        }
        if (!heldOpen()) return;
        slidereturn_force_ = true;
        closeslide(slide_.cycleTime.value_or(slide_.returnsIn));
    }

    // It is let go only from the rear, where a cocked bolt waits.
    void runBoltHome(Millis time) {
        boltRun_.cancel();
        boltRunAt_ = slide_.travel;
        boltRun_ = gun_.steps.animate(boltRunAt_, 0, {time, Easing::inExpo});
    }

    void cycle() {
        gun_.in_fire_cycle = true;
        offset_ = slide_.shotThrowsTo;
        slide_cycled_ = true;
        closeslide(slide_.cycleTime.value_or(slide_.returnsIn));
    }

    // The state changes at once; only the picture takes its time.
    void closeslide(Millis time) {
        const bool forced = std::exchange(slidereturn_force_, false);
        const bool staysCaught = heldOpen() && !slide_.pullFreesIt && state_._magazine_ammo_num > 0;
        const bool goesHome = forced || !slide_cycled_ || !(followerLiftsStop() || staysCaught);
        const bool catches = !goesHome && slide_.heldOpenAt;
        if (!catches) soundReturn(forced);

        state_._is_slide_return = goesHome;
        stopRaised_ = !goesHome;
        if (goesHome && std::exchange(slide_cycled_, false) && state_._magazine_ammo_num > 0) {
            --state_._magazine_ammo_num;
            state_._is_ammo_loaded = true;
        }
        moveToRest(catches ? catchTime : time);
        handReturn_.cancel();
        if (hand_ > 0) handReturn_ = gun_.steps.animate(hand_, 0.f, {time, Easing::inExpo});
        gun_.slideReturning.dispatch({goesHome, offset_, time});
    }

    void soundReturn(bool forced) const {
        using enum Slide::CycleSound;
        const bool heardInCycle =
            slide_.cycleSound == always ||
            (slide_.cycleSound == inSingleFire && state_._selectorMode == SelectorMode::single);
        if (gun_.in_fire_cycle && !heardInCycle) return;
        const bool isShort = !forced && slide_.shortStrokeBelow && offset_ < *slide_.shortStrokeBelow;
        isShort ? shortPush_() : push_();
    }

    void moveToRest(Millis time) {
        gun_.slide_ready = false;
        strain_.cancel();
        return_.cancel();
        return_ = gun_.steps.animate(offset_, restingOffset(), {time, Easing::inExpo, [this] {
                                                                    gun_.slide_ready = true;
                                                                    gun_.in_fire_cycle = false;
                                                                    gun_.slideStopped.dispatch();
                                                                }});
    }

    Gun& gun_;
    GunState& state_;
    const Slide& slide_;
    PartList carried_, carriedByHand_, bolt_;
    Part* folding_;
    Part& stop_;
    Part* stopOn_;
    Part& handle_;
    Part* heldHandle_;
    Part* inNotchImage_;
    Cue push_, shortPush_, lockCue_, releaseCue_, endClickCue_;
    std::vector<Cue> pullCues_;

    float offset_ = 0;
    // Where the hand has the handle, for one that the action leaves behind.
    float hand_ = 0;
    Step handReturn_;
    // It has been past the eject point since it was last home, so it will pick up a round on its way there.
    bool slide_cycled_ = false;
    // The next return goes home whatever the magazine holds.
    bool slidereturn_force_ = false;
    bool stopRaised_ = false;
    Stroke stroke_;
    Step strain_;
    Step return_;
    float boltRunAt_ = 0;
    Step boltRun_;
    Notch notch_ = Notch::out;
    // From 0 out of the notch to 1 right in.
    float inNotch_ = 0;
    Step notchStep_;
    // Of a handle that folds, as a share of its width.
    float width_ = 1;
    Step unfold_;
};

}  // namespace

void install(Gun& gun, const Slide& slide) {
    gun.add<SlideWork>(slide);
}

}  // namespace kestan2::mechanics
