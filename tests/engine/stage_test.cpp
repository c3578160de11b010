#include "engine/stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene.h"
#include "support/quad_recorder.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;

struct StageTest : testing::Test {
    Clock clock;
    QuadRecorder graphics;
    Stage stage{clock, graphics, [](std::string_view path) { return path; }};
    std::vector<std::string> log;

    Node listen(const Node& node, const std::string& name, bool keeps) {
        return node.onTouch([=, this](const Touch& touch) {
            log.push_back(name + "bmec"[static_cast<int>(touch.phase)]);
            return keeps;
        });
    }
    Node box(const Node& parent) { return parent.addRect({{0, 0}, {100, 100}}, colors::black); }
};

TEST_F(StageTest, ATouchGoesDownUntilItIsKeptAndThenStaysThere) {
    listen(box(stage.root()), "never ", true);
    listen(box(stage.root()), "keeper ", true);
    const Node group = listen(stage.root().addGroup(), "group ", false);
    listen(box(group), "child ", false);
    listen(box(stage.root()), "hidden ", true).hide();
    listen(box(stage.root()), "faded ", true).setAlpha(0);
    listen(box(stage.root()), "deaf ", true).listensWhile([] { return false; });
    listen(box(stage.root().addGroup().setClip({{0, 0}, {10, 10}})), "clipped ", true);
    box(stage.root());

    stage.touch({Phase::began, {50, 50}});
    stage.touch({Phase::moved, {700, 400}});
    stage.touch({Phase::moved, {50, 50}, 2});
    stage.cancelTouches();
    stage.touch({Phase::ended, {50, 50}});
    EXPECT_THAT(log, ElementsAre("child b", "group b", "keeper b", "keeper m", "keeper c"));
}

TEST_F(StageTest, HitsFollowTurnsAboutAPivotAndTheParentsScale) {
    const Node arm = stage.root().addGroup().setScale(2).addRect({{100, 90}, {100, 20}}, colors::black);
    arm.setPivot({-50, 0}).setRotation(90).blockTouches();
    EXPECT_THAT(stage.listenersAt({200, 380}), ElementsAre(arm));
    EXPECT_THAT(stage.listenersAt({380, 200}), ElementsAre());
}

TEST_F(StageTest, WithinAGroupHitsCountInItsOwnSpaceWhereverItStandsWhetherItShowsAndWhateverCoversIt) {
    const Node group = stage.root().addGroup().moveTo({300, 0}).setScale(2).hide();
    const Node under = box(group).blockTouches();
    const Node over = box(group).moveTo({100, 50}).blockTouches();
    box(stage.root()).setSize({800, 480}).blockTouches();
    EXPECT_THAT(stage.listenersWithin(group, {25, 50}), ElementsAre(under));
    EXPECT_THAT(stage.listenersWithin(group, {75, 50}), ElementsAre(over, under));
    EXPECT_THAT(stage.listenersWithin(group, {175, 50}), ElementsAre());
}

// Pictures drawn solid all over, as wide and as high as their names say: "20x40".
struct SolidPictures : QuadRecorder {
    PictureRef picture(const std::filesystem::path& path) override {
        const std::string name = path.string();
        const std::size_t by = name.find('x');
        return std::make_shared<Solid>(Vec2{std::stof(name.substr(0, by)), std::stof(name.substr(by + 1))});
    }

    struct Solid : Picture {
        explicit Solid(Vec2 size) : size_(size) {}
        Vec2 size() const override { return size_; }
        Vec2 origin() const override { return {}; }
        bool hasInk(const Rect& area) const override {
            return area.right() >= 0 && area.bottom() >= 0 && area.left() <= size_.x && area.top() <= size_.y;
        }

    private:
        Vec2 size_;
    };
};

// A light laid over a trigger: what only comes near the light goes to the trigger where the trigger reaches,
// but not to the backdrop of another group, and within the guard nothing goes to the light.
TEST(GivingWay, AReachGivesWayToTheOtherListenersOfItsGroupAndAGuardKeepsItOut) {
    Clock clock;
    SolidPictures graphics;
    Stage stage{clock, graphics, [](std::string_view path) { return path; }};
    const Node backdrop = stage.root().addRect(screenArea, colors::black).blockTouches();
    const Node gun = stage.root().addGroup();
    const Node underlay = gun.addGroup();
    // Drawn over x 90 to 110 and y 80 to 120, and over x 100 to 300 and y 60 to 80.
    const Node trigger = gun.addImage("20x40").moveTo({100, 100}).hitOnInk(14).blockTouches();
    const Node light = gun.addImage("200x20").moveTo({200, 70}).hitOnInk(5).giveWay(true).blockTouches();
    underlay.addGroup().setGuardArea({{120, 78}, {40, 20}});

    const struct {
        Vec2 at;
        std::vector<Node> listeners;
    } cases[] = {
        {{200, 70}, {light, backdrop}},   {{100, 70}, {light, trigger, backdrop}},
        {{115, 84}, {trigger, backdrop}}, {{250, 84}, {light, backdrop}},
        {{140, 79}, {backdrop}},          {{140, 84}, {backdrop}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(stage.listenersAt(each.at), each.listeners) << each.at.x << ", " << each.at.y;
        EXPECT_EQ(stage.listenersWithin(gun, each.at).size(), each.listeners.size() - 1);
    }
}

TEST_F(StageTest, ARemovedNodeTakesItsStepsAlongAndItsHandlesDoNothing) {
    const Node group = stage.root().addGroup();
    const Node child = box(group);
    auto& words = child.own<std::string>("still here, though its node has gone");
    child.to({.x = 500, .time = 100ms, .onComplete = [&] { log.emplace_back("tween"); }});
    child.onTouch([&](const Touch&) {
        group.remove();
        log.push_back(words);
        return true;
    });

    stage.touch({Phase::began, {50, 50}});
    stage.endFrame();
    stage.touch({Phase::ended, {50, 50}});
    child.moveTo({1, 1}).addText("late", 12).to({.alpha = 0, .onComplete = [&] {
                                                     log.emplace_back("late");
                                                 }});
    clock.advance(1s);
    EXPECT_FALSE(child);
    EXPECT_THAT(log, ElementsAre("still here, though its node has gone"));
}

TEST_F(StageTest, TweensWaitPauseAndCallBack) {
    const Node node = box(stage.root());
    const auto note = [&](const char* what) {
        return [&, what] { log.push_back(fmt::format("{} {} {:.0f}", clock.now().count(), what, node.x())); };
    };
    const Step step = node.from({.x = 100,
                                 .delta = true,
                                 .time = 100ms,
                                 .delay = 20ms,
                                 .onStart = note("start"),
                                 .onFrac = {0.5, note("half")},
                                 .onComplete = note("end")});
    clock.advance(30ms);
    step.pause();
    clock.advance(1000ms);
    step.resume();
    clock.advance(1000ms);
    EXPECT_THAT(log, ElementsAre("0 start 150", "1070 half 100", "1120 end 50"));
}

TEST_F(StageTest, ASheetPlaysAlongItsRows) {
    stage.root()
        .addImage("sheet")
        .moveTo(screenCentre)
        .setFrameSize({64, 64})
        .play({.frames = 4, .period = 400ms, .runs = 2});
    clock.advance(750ms);
    stage.draw();
    EXPECT_EQ(graphics.quads.at(0).region.topLeft, Vec2(64, 64));
}

TEST_F(StageTest, TheOldSceneSavesBeforeTheNextIsBuiltAndAKeptOneComesBack) {
    struct Noting : Scene {
        Noting(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {
            note("create");
        }
        ~Noting() override { note("destroy"); }
        void enterScene() override { note("enter"); }
        void exitScene() override { note("exit"); }
        void note(const std::string& what) { log.push_back(what + " " + name); }
        std::vector<std::string>& log;
        std::string name;
    };
    const auto named = [&](const char* name) {
        return [&, name](Node) { return std::make_unique<Noting>(log, name); };
    };

    SceneManager scenes(stage.root().addGroup());
    scenes.gotoScene(named("a"), 0ms);
    clock.advance(1s);
    scenes.visitScene(named("b"), 400ms);
    clock.advance(1s);
    scenes.returnToKept(200ms);
    clock.advance(1s);
    scenes.gotoScene(named("c"), 400ms);
    clock.advance(100ms);
    scenes.shutDown();
    clock.advance(1s);
    EXPECT_THAT(log, testing::ElementsAreArray({"create a", "enter a", "exit a", "create b", "enter b",
                                                "exit b", "destroy b", "enter a", "exit a", "destroy a",
                                                "create c", "exit c", "destroy c"}));
}

}  // namespace
}  // namespace kestan2
