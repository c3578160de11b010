#include "bench/player.h"

#include <SDL_events.h>

#include "bench/gauges.h"
#include "catalogue/infos.h"
#include "platform/sdl_graphics.h"

namespace kestan2::bench {
namespace {

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushButton(Uint32 type, Vec2 at) {
    push({.button = {.type = type,
                     .button = SDL_BUTTON_LEFT,
                     .x = static_cast<int>(at.x),
                     .y = static_cast<int>(at.y)}});
}

}  // namespace

Player::Player(const std::filesystem::path& dataDir, Audio& audio)
    : desktop_({.dataDir = dataDir, .window = benchWindow}, audio) {
    Db& db = game().db;
    db.setConfigRepaire(RepairFlag::declined);
    db.setConfigInfoId(infos::getNewInfo().InfoId);
    db.setConfigSmoke(true);
    db.addPlayDate();
    db.doneTutorial();
    game().reloadConfig();
    hurry(1s);
}

double Player::screensDrawn() {
    platform::Display& display = dynamic_cast<platform::SdlGraphics&>(game().graphics).display();
    const Vec2 output = display.outputSize();
    return display.pixelsDrawn() / (output.x * output.y);
}

void Player::runFrame(Millis skipped) {
    const double start = wallTime();
    loop().skip(skipped);
    loop().update();
    const double updated = wallTime();
    const bool drawn = loop().draw();
    frames_.push_back({updated - start, wallTime() - updated, drawn, drawn ? screensDrawn() : 0});
}

void Player::play(Millis time) {
    for (const double end = wallTime() + static_cast<double>(time.count()); wallTime() < end;) {
        runFrame(0ms);
        // The driver may go on drawing while steps and input are dealt with. Until the picture shows, what is
        // not work is drawing.
        const double drawn = wallTime();
        const bool drawing = loop().drawing();
        double meanwhile = 0;
        while (!loop().waitForFrame()) {
            const bool overlaps = loop().drawing();
            const double start = wallTime();
            loop().catchUp();
            const double took = wallTime() - start;
            frames_.back().work += took;
            if (overlaps) meanwhile += took;
        }
        if (!drawing) continue;
        const double shown =
            std::chrono::duration<double, std::milli>(loop().shownAt().time_since_epoch()).count();
        frames_.back().drawing += std::max(shown - drawn - meanwhile, 0.0);
    }
}

void Player::hurry(Millis time, Millis step) {
    for (; time > 0ms; time -= step) runFrame(std::min(time, step));
}

void Player::open(Page page, const std::string& gunId) {
    game().utils.moveScene(page, {.params = {.gun_id = gunId}});
    hurry(500ms, 250ms);
    if (game().page != page) throw std::runtime_error("a screen did not open");
    if (!game().stage.missingPictures().empty()) throw std::runtime_error("pictures are missing");
}

void Player::takeUp(const std::string& gunId) {
    open(Page::gunmain, gunId);
    hurry(2500ms);
}

void Player::press(Vec2 at) {
    pushButton(SDL_MOUSEBUTTONDOWN, finger_ = at);
    play(1ms);
}

void Player::release() {
    pushButton(SDL_MOUSEBUTTONUP, finger_);
    play(1ms);
}

void Player::tap(std::string_view id) {
    const Node node = game().stage.root().find(id);
    if (!node) throw std::runtime_error("nothing on the screen has the id " + std::string(id));
    press(node.bounds().centre());
    release();
}

Vec2 Player::spotOn(std::string_view part) {
    const Node node = game().stage.root().find("Gun").find(part);
    if (!node) throw std::runtime_error("the gun has no part named " + std::string(part));
    const Rect box = node.bounds();
    const auto reaches = [&](Vec2 at) {
        const std::vector<Node> under = game().stage.listenersAt(at);
        return !under.empty() && under.front() == node;
    };
    // Rings of growing size around the middle, so that the first point found is about the nearest.
    for (float ring = 0; ring <= std::max(box.size.x, box.size.y) / 2; ring += 3) {
        for (float along = -ring; along <= ring; along += 3) {
            for (const Vec2 at :
                 {Vec2{along, -ring}, Vec2{along, ring}, Vec2{-ring, along}, Vec2{ring, along}}) {
                if (reaches(box.centre() + at)) return box.centre() + at;
            }
        }
    }
    throw std::runtime_error("no finger can reach the part " + std::string(part));
}

void Player::drag(Vec2 from, Vec2 by, int steps) {
    press(from);
    for (int step = 0; step < steps; ++step) {
        finger_ += by * (1.f / static_cast<float>(steps));
        push({.motion = {.type = SDL_MOUSEMOTION,
                         .x = static_cast<int>(finger_.x),
                         .y = static_cast<int>(finger_.y)}});
        play(1ms);
    }
    release();
}

void Player::holdSpace(bool down) {
    push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.sym = SDLK_SPACE}}});
    play(1ms);
}

}  // namespace kestan2::bench
