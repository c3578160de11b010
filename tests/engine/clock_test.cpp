#include "engine/clock.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/signal.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;

TEST(Clock, RunsStepsAtTheirOwnTimesHoweverTheFramesFall) {
    for (const Millis frame : {1ms, 7ms, 16ms, 45ms}) {
        Clock clock;
        const Lifetime owner(clock);
        const Scope scope = owner.scope();
        std::vector<std::string> log;
        float value = 0;
        const auto note = [&](const char* what) {
            return
                [&, what] { log.push_back(fmt::format("{} {} {:.0f}", clock.now().count(), what, value)); };
        };

        scope.animate(value, 60,
                      {.time = 30ms, .onComplete = [&] { note("tween")(), scope.after(5ms, note("next")); }});
        scope.every(10ms, note("ten"), 3);
        scope.every(15ms, note("fifteen"), 2);
        while (clock.now() < 90ms) clock.advance(frame);

        EXPECT_THAT(log, ElementsAre("10 ten 20", "15 fifteen 30", "20 ten 40", "30 ten 60", "30 fifteen 60",
                                     "30 tween 60", "35 next 60"))
            << frame.count() << " ms frames";
    }
}

// Between frames, only the steps that look at tweens bring them to their time; a tween that is paused
// stops where it is at that moment.
TEST(Clock, TweensAreBroughtToTheTimeOfEachStepThatSeesThem) {
    Clock clock;
    const Lifetime owner(clock);
    const Scope scope = owner.scope();
    float value = 0;
    std::vector<std::string> log;
    const auto note = [&](const char* what) {
        return [&, what] { log.push_back(fmt::format("{} {} {:.0f}", clock.now().count(), what, value)); };
    };
    const Step tween = scope.animate(value, 100, {.time = 100ms});
    scope.after(30ms, note("unseen"), Tweens::unseen);
    scope.after(50ms, note("seen"));
    clock.runDue(60ms);
    note("ran")();
    clock.advance(0ms);
    note("advanced")();
    clock.runDue(10ms);
    tween.pause();
    clock.advance(20ms);
    note("paused")();

    EXPECT_THAT(log, ElementsAre("30 unseen 0", "50 seen 50", "60 ran 50", "60 advanced 60", "90 paused 70"));
}

TEST(Clock, StepsListenersAndGuardedCallbacksEndWithTheirOwner) {
    Clock clock;
    auto owner = std::make_optional<Lifetime>(clock);
    const Scope scope = owner->scope();
    Signal<int> signal;
    int calls = 0;
    const auto count = [&](auto...) { ++calls; };

    scope.after(10ms, [&] { owner.reset(); });
    scope.every(10ms, count);
    scope.eachFrame(count);
    scope.animate([](float) {}, {.time = 10ms, .onComplete = count});
    signal.listen(scope, count);
    auto late = scope.guard(count);

    clock.advance(50ms);
    scope.after(0ms, count);
    clock.advance(50ms);
    clock.endFrame();
    signal.dispatch(1);
    late();
    EXPECT_EQ(calls, 0);
}

// Pausing one owner leaves the steps of another alone, and a paused step takes up its time where it left
// off, among steps that were due meanwhile.
TEST(Clock, APausedOwnerResumesWhereItLeftOff) {
    Clock clock;
    const Lifetime paused(clock), other(clock);
    std::vector<std::string> log;
    const auto note = [&](const char* what) {
        return [&, what] { log.push_back(fmt::format("{} {}", clock.now().count(), what)); };
    };
    paused.scope().every(10ms, note("tick"), 3);
    float value = 0;
    paused.scope().animate(value, 10, {.time = 20ms, .onComplete = note("tween")});
    other.scope().every(20ms, note("other"), 2);
    other.scope().after(15ms, [&] { paused.scope().pauseAll(); });
    other.scope().after(40ms, [&] { paused.scope().resumeAll(); });
    for (int frame = 0; frame < 10; ++frame) clock.advance(7ms);

    EXPECT_THAT(log, ElementsAre("10 tick", "20 other", "40 other", "45 tick", "45 tween", "55 tick"));
}

TEST(Easing, FollowsTheStandardCurves) {
    const struct {
        Easing easing;
        float progress, expected;
    } points[] = {
        {Easing::inQuad, 0.5, 0.25},           {Easing::outCubic, 0.5, 0.875},
        {Easing::inOutQuart, 0.25, 0.03125},   {Easing::outSine, 0.5, 0.70711},
        {Easing::outExpo, 0.3, 0.875},         {Easing::inCirc, 0.6, 0.2},
        {Easing::outElastic, 0.15, 1.35355},   {Easing::inBack, 0.5, -0.0876975},
        {Easing::inOutBack, 0.25, -0.0996818}, {Easing::outBounce, 0.5, 0.765625},
        {Easing::inOutBounce, 0.75, 0.882812}, {Easing::inExpo, 0, 0},
    };
    for (const auto& point : points) {
        EXPECT_NEAR(ease(point.easing, point.progress), point.expected, 1e-4)
            << static_cast<int>(point.easing);
    }
}

}  // namespace
}  // namespace kestan2
