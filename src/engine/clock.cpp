#include "engine/clock.h"

#include <algorithm>
#include <optional>

namespace kestan2 {

struct Task {
    // On a tie, timers run before tweens complete.
    enum class Kind { timer, tween, frame };

    Kind kind = Kind::timer;
    bool seesTweens = true;
    Millis due{0};
    // A timer's period; a tween's time without its delay.
    Millis length{0};
    int runsLeft = 1;
    Action action;
    std::function<void(Millis)> onFrame;
    std::function<void(float)> apply;
    Easing easing = Easing::linear;

    Clock* clock = nullptr;
    // Steps due at the same time run in the order that they were started.
    std::uint64_t serial = 0;
    std::weak_ptr<StepOwner> owner;
    std::optional<Millis> pausedAt;
    std::vector<Step> attached;

    bool over() const { return runsLeft == 0 || owner.expired(); }
    bool active() const { return !over() && !pausedAt; }
};

struct StepOwner {
    std::vector<std::weak_ptr<Task>> steps;
    // The list is cleared of ended steps whenever it has grown to this size.
    std::size_t tidyAt = 32;

    void add(const std::shared_ptr<Task>& task) {
        steps.push_back(task);
        if (steps.size() < tidyAt) return;
        std::erase_if(steps, [](const std::weak_ptr<Task>& step) {
            const auto task = step.lock();
            return !task || task->runsLeft == 0;
        });
        tidyAt = std::max<std::size_t>(32, 2 * steps.size());
    }
};

bool Step::running() const {
    const auto task = task_.lock();
    return task && !task->over();
}

void Step::cancel() const {
    const auto task = task_.lock();
    if (!task) return;
    // A tween that stops stays where it is now, not where the last step that saw it left it.
    if (task->kind == Task::Kind::tween) task->clock->moveTweensTo(task->clock->now());
    task->runsLeft = 0;
    for (const Step& step : task->attached) step.cancel();
}

void Step::pause() const {
    const auto task = task_.lock();
    if (!task || task->pausedAt) return;
    if (task->kind == Task::Kind::tween) task->clock->moveTweensTo(task->clock->now());
    task->pausedAt = task->clock->now();
    for (const Step& step : task->attached) step.pause();
}

void Step::resume() const {
    const auto task = task_.lock();
    if (!task || !task->pausedAt) return;
    task->due += task->clock->now() - *task->pausedAt;
    task->pausedAt.reset();
    task->clock->schedule(task);
    for (const Step& step : task->attached) step.resume();
}

void Step::attach(const Step& other) const {
    if (const auto task = task_.lock()) task->attached.push_back(other);
}

Lifetime::Lifetime(Clock& clock) : clock_(&clock), token_(std::make_shared<StepOwner>()) {}

void Lifetime::restart() {
    token_ = std::make_shared<StepOwner>();
}

Millis Scope::now() const {
    return clock_ ? clock_->now() : 0ms;
}

Step Scope::after(Millis delay, Action action, Tweens tweens) const {
    return start({.seesTweens = tweens == Tweens::seen,
                  .due = now() + std::max(delay, 0ms),
                  .action = std::move(action)});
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
    const auto owner = owner_.lock();
    if (!owner) return {};
    task.clock = clock_;
    task.owner = owner;
    task.serial = clock_->started_++;
    const auto& started = clock_->tasks_.emplace_back(std::make_shared<Task>(std::move(task)));
    owner->add(started);
    switch (started->kind) {
    case Task::Kind::frame: clock_->frameSteps_.push_back(started.get()); break;
    case Task::Kind::tween: clock_->tweens_.push_back(started.get()); [[fallthrough]];
    case Task::Kind::timer: clock_->schedule(started);
    }
    return Step(started);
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
    for (std::size_t index = 0; index < owner->steps.size(); ++index) {
        (Step(owner->steps[index]).*operation)();
    }
}

Clock::Clock() = default;
Clock::~Clock() = default;

void Clock::schedule(const std::shared_ptr<Task>& task) const {
    queue_.push_back({task->due, static_cast<int>(task->kind), task->serial, task});
    std::ranges::push_heap(queue_, std::greater{});
}

Millis Clock::timeToNextStep(Millis longest) const {
    const auto task = nextDue(now_ + longest);
    return task ? task->due - now_ : longest;
}

void Clock::advance(Millis time) {
    runDue(time);
    moveTweensTo(now_);
}

void Clock::runDue(Millis time) {
    const Millis limit = now_ + time;
    while (const auto task = nextDue(limit)) {
        std::ranges::pop_heap(queue_, std::greater{});
        queue_.pop_back();
        now_ = task->due;
        if (task->seesTweens) moveTweensTo(now_);
        if (task->runsLeft != Scope::forever) --task->runsLeft;
        if (task->kind == Task::Kind::timer) {
            task->due += task->length;
            if (task->runsLeft != 0) schedule(task);
        }
        if (task->kind == Task::Kind::tween) task->apply(1);
        if (task->action) task->action();
    }
    now_ = limit;
    sweep();
}

void Clock::endFrame() {
    const Millis elapsed = now_ - std::exchange(lastFrame_, now_);
    // Steps that start in this round first run in the next.
    for (std::size_t index = 0, count = frameSteps_.size(); index < count; ++index) {
        Task& task = *frameSteps_[index];
        if (task.active()) task.onFrame(elapsed);
    }
}

// Leaves the next step on top of the queue, having dropped what lay above it: steps that have ended or are
// paused, and places that a step has since left.
std::shared_ptr<Task> Clock::nextDue(Millis limit) const {
    while (!queue_.empty()) {
        const Due& top = queue_.front();
        if (top.due > limit) return nullptr;
        auto task = top.task.lock();
        if (task && task->active() && task->due == top.due) return task;
        std::ranges::pop_heap(queue_, std::greater{});
        queue_.pop_back();
    }
    return nullptr;
}

// Tweens are brought up to date before every callback that sees them, so that it sees the world of its own
// due time.
void Clock::moveTweensTo(Millis time) {
    if (time == tweensAt_) return;
    tweensAt_ = time;
    for (Task* task : tweens_) {
        if (!task->active()) continue;
        const Millis elapsed = time - (task->due - task->length);
        if (elapsed <= 0ms) continue;
        task->apply(ease(task->easing, static_cast<float>(elapsed.count()) / task->length.count()));
    }
}

// What a callback captured may start steps as it is destroyed, so that happens once the lists are in order.
void Clock::sweep() {
    const auto over = [](const Task* task) { return task->over(); };
    std::erase_if(tweens_, over);
    std::erase_if(frameSteps_, over);
    std::vector<std::shared_ptr<Task>> ended;
    for (auto& task : tasks_) {
        if (task->over()) ended.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
    // Places of steps that ended long before they were due.
    if (queue_.size() > 2 * tasks_.size() + 64) {
        std::erase_if(queue_, [](const Due& place) { return place.task.expired(); });
        std::ranges::make_heap(queue_, std::greater{});
    }
}

}  // namespace kestan2
