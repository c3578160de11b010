#include "engine/physics.h"

#include <gtest/gtest.h>

#include "engine/stage.h"
#include "support/quad_recorder.h"

namespace kestan2 {
namespace {

class Falling : public testing::Test {
protected:
    static constexpr BodyDefinition spentCase{.size = {60, 22}, .category = 1, .mask = 2};

    Falling() {
        physics.addSensor({.area = {{-300, 680}, {2000, 10}},
                           .category = 2,
                           .mask = 1,
                           .onCollision = [this](const Collision& event) {
                               phases.push_back(event.phase);
                               if (event.phase == Collision::Phase::ended) event.other.remove();
                           }});
    }

    Node nodeAt(Vec2 at) { return stage.root().addGroup().moveTo(at); }

    Clock clock;
    QuadRecorder graphics;
    Stage stage{clock, graphics, [](std::string_view path) { return std::filesystem::path(path); }};
    Physics physics{stage.root().scope(), {0, 137.2}};
    std::vector<Collision::Phase> phases;
};

TEST_F(Falling, AThrownCaseRisesTurnsAndLands) {
    const Node thrown = nodeAt({450, 110});
    const Body body = physics.addBody(thrown, spentCase);
    body.applyForce({1400, -2300}, {410, 110});

    clock.advance(190ms);
    EXPECT_NEAR(thrown.x(), 540, 10);
    EXPECT_NEAR(thrown.y(), 42, 5);
    EXPECT_GT(thrown.rotation(), 360);

    clock.advance(600ms);
    EXPECT_FALSE(thrown);
    EXPECT_FALSE(body);
    body.applyForce({1, 1}, {});
}

TEST_F(Falling, TheSensorReportsEachBodyOfItsMaskOnceHoweverFastItPasses) {
    for (int height = 0; height < 60; height += 3) {
        phases.clear();
        physics.addBody(nodeAt({400, -600 - height}), {.size = {46, 7}, .mask = 2});
        physics.addBody(nodeAt({400, -600 - height}), {.size = {46, 7}, .category = 4});
        clock.advance(1s);
        EXPECT_EQ(phases, (std::vector{Collision::Phase::began, Collision::Phase::ended})) << height;
    }
}

// Once past the pin, a falling case leaves it behind; pushed back up, it meets it again.
TEST_F(Falling, ACaseThatHasFallenPastAPinMeetsItWhenPushedBackUp) {
    physics.addStatic({400, 300}, {.radius = 4, .category = 2, .mask = 1});
    const Node fallen = nodeAt({400, 340});
    const Body body = physics.addBody(fallen, spentCase);
    clock.advance(100ms);
    body.applyForce({0, -4000}, fallen.position());
    float highest = fallen.y();
    for (int step = 0; step < 30; ++step) {
        clock.advance(10ms);
        highest = std::min(highest, fallen.y());
    }
    EXPECT_GT(highest, 300);
    EXPECT_LT(highest, fallen.y());
}

TEST_F(Falling, ABodyComesToRestOnAFloorAndCanBePushedAgainOrTakenOut) {
    physics.addStatic({400, 385}, {.size = {300, 10}, .category = 2, .mask = 1});
    const Node grenade = nodeAt({400, 100});
    const Body body = physics.addBody(grenade, {.size = {60, 60}});
    clock.advance(3s);
    EXPECT_NEAR(grenade.y(), 350, 1);

    body.applyForce({0, -9000}, grenade.position());
    clock.advance(200ms);
    EXPECT_LT(grenade.y(), 250);

    body.remove();
    grenade.moveTo({400, 100});
    clock.advance(1s);
    EXPECT_EQ(grenade.position(), Vec2(400, 100));
}

}  // namespace
}  // namespace kestan2
