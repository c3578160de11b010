#include "engine/clock.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace kestan2 {

struct Task {
    // On a tie, timers run before tweens complete.
    enum class Kind { timer, tween, frame };

    Kind kind = Kind::timer;
    Millis due{0};
    // A timer's period; a tween's time without its delay.
    Millis length{0};
    int runsLeft = 1;
    Action action;
    std::function<void(Millis)> onFrame;
    std::function<void(float)> apply;
    Easing easing = Easing::linear;

    const Clock* clock = nullptr;
    std::weak_ptr<const void> owner;
    std::optional<Millis> pausedAt;
    std::vector<Step> attached;

    bool over() const { return runsLeft == 0 || owner.expired(); }
    bool active() const { return !over() && !pausedAt; }
};

bool Step::running() const {
    const auto task = task_.lock();
    return task && !task->over();
}

void Step::cancel() const {
    const auto task = task_.lock();
    if (!task) return;
    task->runsLeft = 0;
    for (const Step& step : task->attached) step.cancel();
}

void Step::pause() const {
    const auto task = task_.lock();
    if (!task || task->pausedAt) return;
    task->pausedAt = task->clock->now();
    for (const Step& step : task->attached) step.pause();
}

void Step::resume() const {
    const auto task = task_.lock();
    if (!task || !task->pausedAt) return;
    task->due += task->clock->now() - *task->pausedAt;
    task->pausedAt.reset();
    for (const Step& step : task->attached) step.resume();
}

void Step::attach(const Step& other) const {
    if (const auto task = task_.lock()) task->attached.push_back(other);
}

Millis Scope::now() const {
    return clock_ ? clock_->now() : 0ms;
}

Step Scope::after(Millis delay, Action action) const {
    return start({.due = now() + std::max(delay, 0ms), .action = std::move(action)});
}

Step Scope::every(Millis period, Action action, int times) const {
    period = std::max(period, 1ms);
    return start({.due = now() + period, .length = period, .runsLeft = times, .action = std::move(action)});
}

Step Scope::eachFrame(std::function<void(Millis)> action) const {
    return start({.kind = Task::Kind::frame, .onFrame = std::move(action)});
}

Step Scope::animate(std::function<void(float)> apply, Motion motion) const {
    const Millis time = std::max(motion.time, 0ms);
    return start({.kind = Task::Kind::tween,
                  .due = now() + std::max(motion.delay, 0ms) + time,
                  .length = time,
                  .action = std::move(motion.onComplete),
                  .apply = std::move(apply),
                  .easing = motion.easing});
}

Step Scope::start(Task task) const {
    if (!alive()) return {};
    task.clock = clock_;
    task.owner = owner_;
    return Step(clock_->tasks_.emplace_back(std::make_shared<Task>(std::move(task))));
}

void Scope::cancelAll() const {
    forEachStep(&Step::cancel);
}

void Scope::pauseAll() const {
    forEachStep(&Step::pause);
}

void Scope::resumeAll() const {
    forEachStep(&Step::resume);
}

void Scope::forEachStep(void (Step::*operation)() const) const {
    const auto owner = owner_.lock();
    if (!owner) return;
    for (const auto& task : clock_->tasks_) {
        if (task->owner.lock() == owner) (Step(task).*operation)();
    }
}

Millis Clock::timeToNextStep(Millis longest) const {
    const auto task = nextDue(now_ + longest);
    return task ? task->due - now_ : longest;
}

void Clock::advance(Millis time) {
    const Millis limit = now_ + time;
    while (const auto task = nextDue(limit)) {
        moveTo(task->due);
        if (task->runsLeft != Scope::forever) --task->runsLeft;
        if (task->kind == Task::Kind::timer) task->due += task->length;
        if (task->kind == Task::Kind::tween) task->apply(1);
        if (task->action) task->action();
    }
    moveTo(limit);
    sweep();
}

void Clock::endFrame() {
    const Millis elapsed = now_ - std::exchange(lastFrame_, now_);
    // Steps that start in this round first run in the next.
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
        Task& task = *tasks_[index];
        if (task.kind == Task::Kind::frame && task.active()) task.onFrame(elapsed);
    }
}

std::shared_ptr<Task> Clock::nextDue(Millis limit) const {
    const std::shared_ptr<Task>* next = nullptr;
    for (const auto& task : tasks_) {
        if (task->kind == Task::Kind::frame || task->due > limit || !task->active()) continue;
        if (!next || std::tie(task->due, task->kind) < std::tie((*next)->due, (*next)->kind)) next = &task;
    }
    return next ? *next : nullptr;
}

// Tweens are brought up to date before every callback, so that it sees the world of its own due time.
void Clock::moveTo(Millis time) {
    if (time == now_) return;
    now_ = time;
    for (const auto& task : tasks_) {
        if (task->kind != Task::Kind::tween || !task->active()) continue;
        const Millis elapsed = now_ - (task->due - task->length);
        if (elapsed <= 0ms) continue;
        task->apply(ease(task->easing, static_cast<float>(elapsed.count()) / task->length.count()));
    }
}

// What a callback captured may start steps as it is destroyed, so that happens once the list is in order.
void Clock::sweep() {
    std::vector<std::shared_ptr<Task>> ended;
    for (auto& task : tasks_) {
        if (task->over()) ended.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
}

}  // namespace kestan2
