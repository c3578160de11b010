#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/input_translator.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;

SDL_Event button(Uint32 type, int x, int y, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5f}};
}

SDL_Event key(SDL_Keycode code, bool repeat) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

std::string describe(const Input& input) {
    constexpr std::array phases{"began", "moved", "ended", "cancelled"};
    if (const auto* touch = std::get_if<Touch>(&input)) {
        return fmt::format("{} {} {:.0f},{:.0f}", touch->id, phases[static_cast<int>(touch->phase)],
                           touch->at.x, touch->at.y);
    }
    if (const auto* press = std::get_if<KeyPress>(&input)) return press->key == Key::back ? "back" : "key";
    return std::get<SystemEvent>(input) == SystemEvent::focusLost ? "focusLost" : "system";
}

std::vector<std::string> translate(std::initializer_list<SDL_Event> events, Vec2 window = {800, 480}) {
    platform::InputTranslator translator;
    translator.setWindowSize(window);
    for (const SDL_Event& event : events) translator.add(event, Millis{0});
    std::vector<std::string> described;
    translator.beginFrame(Millis{100});
    for (const TimedInput& timed : translator.take()) described.push_back(describe(timed.input));
    return described;
}

TEST(InputTest, TheMouseIsAFingerInALetterboxedWindow) {
    EXPECT_THAT(
        translate({motion(300, 300), button(SDL_MOUSEBUTTONDOWN, 50, 50), button(SDL_MOUSEBUTTONUP, 50, 50),
                   button(SDL_MOUSEBUTTONDOWN, 300, 200), motion(200, 200), motion(-100, 200),
                   button(SDL_MOUSEBUTTONUP, -100, 200), motion(300, 300)},
                  {1800, 960}),
        ElementsAre("0 began 100,100", "0 moved -100,100", "0 ended -100,100"));
}

TEST(InputTest, ADragMovesSixtyTimesASecondWhateverTheMouseAndFrameRates) {
    for (const int reportEvery : {1, 8, 16}) {
        for (const int frameTime : {4, 17, 25, 40, 100}) {
            platform::InputTranslator translator;
            translator.add(button(SDL_MOUSEBUTTONDOWN, 0, 0), 0ms);
            std::vector<SDL_Event> waiting;
            std::size_t moves = 0;
            for (int time = 1; time <= 1000; ++time) {
                if (time % reportEvery == 0) waiting.push_back(motion(time, 0));
                if (time % frameTime != 0) continue;
                translator.addAll(std::exchange(waiting, {}), Millis{time - frameTime}, Millis{time});
                translator.beginFrame(Millis{time});
                moves += translator.take().size();
            }
            EXPECT_NEAR(moves, 60, 5) << reportEvery << " ms a report, " << frameTime << " ms a frame";
        }
    }
}

TEST(InputTest, AtFullSpeedEachFrameGetsOneMoveAndItIsTheLatest) {
    platform::InputTranslator translator;
    translator.add(button(SDL_MOUSEBUTTONDOWN, 0, 0), 0ms);
    translator.take();
    for (int frame = 1, time = 0; frame <= 60; ++frame) {
        while (time < frame * 1000 / 60) {
            ++time;
            translator.add(motion(time, 0), Millis{time});
        }
        translator.beginFrame(Millis{time});
        const auto inputs = translator.take();
        ASSERT_EQ(inputs.size(), 1u) << "frame " << frame;
        EXPECT_EQ(inputs[0].time, Millis{time});
    }
}

TEST(InputTest, FingersAreToldApartAndNotDoubledByTheMouse) {
    EXPECT_THAT(
        translate({finger(SDL_FINGERDOWN, 0, 0.25f), button(SDL_MOUSEBUTTONDOWN, 200, 240, SDL_TOUCH_MOUSEID),
                   finger(SDL_FINGERDOWN, 7, 0.5f), finger(SDL_FINGERMOTION, 0, 0.1f),
                   finger(SDL_FINGERUP, 7, 0.5f)}),
        ElementsAre("1 began 200,240", "2 began 400,240", "1 moved 80,240", "2 ended 400,240"));
}

TEST(InputTest, LosingFocusForgetsWhatWasPressed) {
    const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    EXPECT_THAT(
        translate({button(SDL_MOUSEBUTTONDOWN, 1, 1), finger(SDL_FINGERDOWN, 0, 0.5f), motion(2, 2),
                   focusLost, motion(3, 3), button(SDL_MOUSEBUTTONUP, 3, 3), finger(SDL_FINGERUP, 0, 0.5f)}),
        ElementsAre("0 began 1,1", "1 began 400,240", "focusLost"));
}

TEST(InputTest, AKeyLetGoAfterItRepeatedWasHeld) {
    platform::InputTranslator translator;
    const auto release = [](SDL_Keycode code) {
        return SDL_Event{.key = {.type = SDL_KEYUP, .keysym = {.sym = code}}};
    };
    for (const SDL_Event& event :
         {key(SDLK_RETURN, false), release(SDLK_RETURN), key(SDLK_RETURN, false), key(SDLK_RETURN, true),
          release(SDLK_RETURN), key(SDLK_RETURN, false), release(SDLK_RETURN)}) {
        translator.add(event, Millis{0});
    }
    std::vector<bool> held;
    for (const TimedInput& timed : translator.take()) {
        if (const auto* press = std::get_if<KeyPress>(&timed.input); press && !press->down)
            held.push_back(press->held);
    }
    EXPECT_THAT(held, ElementsAre(false, true, false));
}

TEST(InputTest, OnlyBackspaceRepeats) {
    EXPECT_THAT(translate({key(SDLK_ESCAPE, false), key(SDLK_ESCAPE, true), key(SDLK_BACKSPACE, true)}),
                ElementsAre("back", "key"));
}

}  // namespace
}  // namespace kestan2
