#include "engine/particles.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/stage.h"
#include "support/quad_recorder.h"

namespace kestan2 {
namespace {

class Particles : public testing::Test {
protected:
    Emitter emitter(const EmitterDefinition& definition, const ParticleType& type, const Emission& emission) {
        return Emitter(stage, group, random, definition).attach(type, emission);
    }

    std::vector<Quad> drawnAfter(Millis time) {
        clock.advance(time);
        stage.draw();
        stage.endFrame();
        return std::exchange(graphics.quads, {});
    }

    Clock clock;
    QuadRecorder graphics;
    Random random{1};
    Stage stage{clock, graphics, [](std::string_view path) { return std::filesystem::path(path); }};
    Node group = stage.root().addGroup();
};

TEST_F(Particles, ABurstFliesTheWayItsEmitterPointsAndStaysBehindWhenItMoves) {
    group.moveTo({10, 20});
    for (const auto& [direction, end] :
         {std::pair<float, Vec2>{270, {360, 260}}, {90, {460, 260}}, {0, {410, 210}}}) {
        const Emitter source = emitter({.at = screenCentre, .direction = direction}, {.velocity = 100},
                                       {.rate = 3, .delay = 5ms});
        source.start();
        EXPECT_TRUE(drawnAfter(4ms).empty());
        clock.advance(1ms);
        source.moveTo({0, 0});

        const std::vector<Quad> quads = drawnAfter(500ms);
        ASSERT_EQ(quads.size(), 3u);
        EXPECT_NEAR(quads[0].transform.shift.x, end.x, 0.01);
        EXPECT_NEAR(quads[0].transform.shift.y, end.y, 0.01);
        EXPECT_TRUE(drawnAfter(500ms).empty());
    }
}

TEST_F(Particles, AStreamEndsWithItsDurationUnlessItLoops) {
    for (const auto& [loops, count] : {std::pair{false, 3u}, {true, 10u}}) {
        const Emitter source =
            emitter({.at = screenCentre, .loops = loops}, {.lifeTime = 5s}, {.rate = 10, .duration = 300ms});
        source.start();
        clock.advance(950ms);
        source.stop();
        EXPECT_EQ(drawnAfter(1s).size(), count);

        source.node().remove();
        source.start();
        EXPECT_TRUE(drawnAfter(0ms).empty());
    }
}

TEST_F(Particles, SustainedFireStaysNearTheLimitAndFadedParticlesAreNotDrawn) {
    const Emitter source =
        emitter({.at = screenCentre}, {.alpha = 0.4f, .fadeOutSpeed = -0.2f, .lifeTime = 8s, .limit = 10},
                {.rate = 12});
    for (int shot = 0; shot < 60; ++shot) {
        source.start();
        const std::size_t drawn = drawnAfter(30ms).size();
        EXPECT_GE(drawn, 10u);
        EXPECT_LE(drawn, 15u);
    }
    EXPECT_TRUE(drawnAfter(2s).empty());
}

}  // namespace
}  // namespace kestan2
