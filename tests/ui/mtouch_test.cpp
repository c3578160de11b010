#include "ui/mtouch.h"

#include "support/rig.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;

class Pinch : public testing::Test {
protected:
    Pinch() {
        mtouch.setZoomObject(pad);
        mtouch.setOnZoomIn([this](const ZoomEvent& event) { zooms.push_back(event.difference); });
        mtouch.setOnZoomOut([this](const ZoomEvent& event) { zooms.push_back(-event.difference); });
    }

    Rig rig;
    Node pad = rig.game().stage.root().addRect(screenArea, colors::black);
    MTouch mtouch;
    std::vector<float> zooms;
};

TEST_F(Pinch, TwoFingersZoomByTheChangeOfTheirDistance) {
    rig.pull({90, 100}, {100, 100});
    rig.press({200, 100}, 1);
    rig.move({210, 100}, 1);
    rig.move({180, 100}, 1);
    EXPECT_TRUE(mtouch.touching());
    rig.release(1);
    EXPECT_FALSE(mtouch.touching());

    // After a finger has lifted, the first move only takes the measure.
    rig.press({300, 100}, 1);
    rig.move({310, 100}, 1);
    rig.move({315, 100}, 1);
    EXPECT_THAT(zooms, ElementsAre(110, -30, 5));

    rig.game().stage.cancelTouches();
    EXPECT_EQ(mtouch.getNrTouches(), 0);
}

TEST_F(Pinch, AFictiveTouchStandsInForTheSecondFinger) {
    mtouch.setFictiveSimulatorTouch(rig.game().stage.root(), {100, 100});
    rig.drag({110, 100}, {130, 140}, 1);
    EXPECT_THAT(zooms, ElementsAre(50));

    mtouch.removeFictiveSimulatorTouch();
    mtouch.clean();
    rig.press({110, 100});
    EXPECT_EQ(mtouch.getNrTouches(), 0);
}

}  // namespace
}  // namespace kestan2
