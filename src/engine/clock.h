#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/easing.h"
#include "engine/millis.h"

namespace kestan2 {

using Action = std::function<void()>;

class Clock;
struct Task;
// The steps that one owner has started.
struct StepOwner;

// A handle to a timer or a tween. Dropping it leaves the step running; using it after the end does nothing.
class Step {
public:
    Step() = default;

    bool running() const;
    // No callback of the step runs afterwards.
    void cancel() const;
    // Paused time does not count.
    void pause() const;
    void resume() const;
    // Makes `other` a part of this step: cancelled, paused and resumed with it.
    void attach(const Step& other) const;

private:
    friend class Scope;
    explicit Step(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    std::weak_ptr<Task> task_;
};

// Whether a timer's callback looks at what tweens move. One that does not, such as a particle emitter's,
// runs without the tweens being brought to its time first, which is most of the cost of a step among many
// tweens.
enum class Tweens { seen, unseen };

// The course of an animation.
struct Motion {
    Millis time = 500ms;
    Easing easing = Easing::linear;
    Action onComplete;
    Millis delay = 0ms;
};

// Starts steps on behalf of an owner: a display node or a `Lifetime`. When the owner ends, its steps end
// with it and no new ones start. A scope is only a handle, cheap to copy and safe to outlive its owner.
class Scope {
public:
    static constexpr int forever = -1;

    Scope() = default;

    bool alive() const { return !owner_.expired(); }
    Millis now() const;

    Step after(Millis delay, Action action, Tweens tweens = Tweens::seen) const;
    Step every(Millis period, Action action, int times = forever) const;
    // Runs once a frame, after the frame's timers, with the time since the frame before.
    Step eachFrame(std::function<void(Millis)> action) const;

    // Calls `apply` with the eased progress, from 0 to 1, whenever time passes. It must only set values.
    Step animate(std::function<void(float)> apply, Motion motion) const;
    // Moves a number or a point, which must outlive the scope, from where it is now to `target`.
    template <typename T>
    Step animate(T& value, std::type_identity_t<T> target, Motion motion) const {
        return animate(
            [&value, from = value, target](float t) { value = t == 1 ? target : from + (target - from) * t; },
            std::move(motion));
    }

    void cancelAll() const;
    void pauseAll() const;
    void resumeAll() const;

    // Makes a callback that does nothing once the owner has ended.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [owner = owner_, callback = std::move(callback)](auto&&... arguments) mutable {
            if (!owner.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class Lifetime;
    Scope(Clock& clock, std::weak_ptr<StepOwner> owner) : clock_(&clock), owner_(std::move(owner)) {}

    Step start(Task task) const;
    void forEachStep(void (Step::*operation)() const) const;

    Clock* clock_ = nullptr;
    std::weak_ptr<StepOwner> owner_;
};

// Owns a scope, for steps that belong to no display node. It must not outlive the clock.
class Lifetime {
public:
    explicit Lifetime(Clock& clock);
    Lifetime(Lifetime&&) = default;
    Lifetime& operator=(Lifetime&&) = default;

    Scope scope() const { return {*clock_, token_}; }
    // Ends every step and guarded callback so far; later calls of `scope` start afresh.
    void restart();

private:
    Clock* clock_;
    std::shared_ptr<StepOwner> token_;
};

// The game's virtual time. Every timer and tween completion runs at exactly its due time, in due order and
// timers first on a tie, however the time is cut into frames. The next step is found without looking at the
// others, so that a crowd of steps costs only what each of them does.
class Clock {
public:
    Clock();
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    Millis now() const { return now_; }
    // Until the next timer runs or tween completes, but no more than `longest`.
    Millis timeToNextStep(Millis longest) const;

    void advance(Millis time);
    // As `advance`, but the tweens are left where the last step that sees them left them, until the next
    // such step or `advance` brings them to its time. For a loop that runs the steps as they fall due and
    // looks at the tweens only once a frame.
    void runDue(Millis time);
    // Runs the per-frame steps.
    void endFrame();

private:
    friend class Scope;
    friend class Step;

    // A step's place in the order of due times. It is dropped when found out of date.
    struct Due {
        Millis due;
        int kind;
        std::uint64_t serial;
        std::weak_ptr<Task> task;

        friend bool operator>(const Due& a, const Due& b) {
            return std::tie(a.due, a.kind, a.serial) > std::tie(b.due, b.kind, b.serial);
        }
    };

    void schedule(const std::shared_ptr<Task>& task) const;
    std::shared_ptr<Task> nextDue(Millis limit) const;
    void moveTweensTo(Millis time);
    void sweep();

    Millis now_{0};
    // The time that the tweens were last brought to.
    Millis tweensAt_{0};
    Millis lastFrame_{0};
    std::uint64_t started_ = 0;
    // Owns every step until it is over and swept.
    std::vector<std::shared_ptr<Task>> tasks_;
    // Of the same, the tweens and the per-frame steps, in the order that they started.
    std::vector<Task*> tweens_;
    std::vector<Task*> frameSteps_;
    // Timers and tweens by due time, soonest on top.
    mutable std::vector<Due> queue_;
};

}  // namespace kestan2
