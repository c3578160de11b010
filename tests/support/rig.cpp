#include "support/rig.h"

#include <SQLiteCpp/Database.h>

#include <cstdlib>
#include <thread>

#include "catalogue/infos.h"
#include "platform/desktop_network.h"
#include "platform/native_module.h"

namespace kestan2 {
namespace {

void collectShowing(const Node& node, std::vector<Node>& nodes) {
    if (!node.visible() || node.alpha() <= 0) return;
    nodes.push_back(node);
    for (const Node& child : node.children()) collectShowing(child, nodes);
}

bool onScreen(const Node& node) {
    return !node.bounds().intersected(screenArea).empty();
}

}  // namespace

Rig::Rig(RigOptions given) : options(std::move(given)) {
    launch();
    if (options.player != Player::newcomer) db().setConfigRepaire(RepairFlag::declined);
    if (options.player == Player::regular) settleIn();
    // The first screen was chosen before the store knew of the expansion.
    if (options.player == Player::regular && options.device.isAndroid()) restart();
    db().setConfigLang(options.language);
    game().reloadConfig();
}

Rig::~Rig() {
    quit();
}

void Rig::settleIn() {
    EXPECT_TRUE(db().transaction([this] {
        db().addPlayDate();
        db().setConfigInfoId(infos::getNewInfo().InfoId);
        db().doneTutorial();
        db().doneUpdater(verID);
    }));
}

void Rig::launch() {
    if (options.realNetwork) network.real = openNetwork();
    const Directories directories{KESTAN2_ASSETS, documents(), documents() / "tmp"};
    std::filesystem::create_directories(directories.temporary);
    nativeModule.real = openNativeModule(audio, directories.resources, options.device);
    app_.emplace(Machine{window_.graphics(), audio, network, phone, nativeModule, calendar, directories,
                         options.device, options.seed},
                 options.settings);
    audio.clock = [this] { return game().clock.now(); };
}

void Rig::quit() {
    if (!app_) return;
    app_->handle(SystemEvent::applicationExit);
    if (!options.mayMissAssets) {
        EXPECT_THAT(game().stage.missingPictures(), testing::IsEmpty());
        EXPECT_THAT(game().sound.missingSounds(), testing::IsEmpty());
    }
    audio.clock = {};
    app_.reset();
    network.close();
    for (FakeAudio::Played& sound : audio.played) sound.stopped = true;
}

void Rig::restart() {
    quit();
    launch();
}

void Rig::refuseWrites(const std::string& kind) {
    SQLite::Database(documents() / "kestan2.db", SQLite::OPEN_READWRITE)
        .exec("CREATE TRIGGER refusal BEFORE " + kind + " BEGIN SELECT RAISE(ROLLBACK, 'refused'); END");
}

void Rig::run(Millis time) {
    for (; time > 0ms; time -= options.frame) {
        app_->advance(std::min(time, options.frame));
        app_->endFrame();
    }
}

bool Rig::runUntil(const std::function<bool()>& condition, Millis limit) {
    for (Millis passed = 0ms; !condition(); passed += options.frame) {
        if (passed >= limit) return false;
        run(options.frame);
        if (network.real) std::this_thread::sleep_for(options.frame / 2);
    }
    return true;
}

void Rig::open(Page page, SceneParams params) {
    const auto arrived = [this] { return !game().utils.isMoveScene(); };
    ASSERT_TRUE(runUntil(arrived));
    game().utils.moveScene(page, {.params = std::move(params)});
    ASSERT_TRUE(runUntil(arrived));
    run(200ms);
}

void Rig::send(const Input& input) {
    app_->handle(input);
    run(options.frame);
}

void Rig::press(Vec2 at, int finger) {
    send(Touch{Phase::began, fingers_[finger] = at, finger});
}

void Rig::move(Vec2 to, int finger) {
    send(Touch{Phase::moved, fingers_[finger] = to, finger});
}

void Rig::release(int finger) {
    send(Touch{Phase::ended, fingers_[finger], finger});
}

void Rig::tap(Vec2 at) {
    press(at);
    release();
}

void Rig::tap(std::string_view id) {
    const Node node = shown(id);
    if (!node) {
        FAIL() << "Nothing with the id \"" << id << "\" shows. Texts: " << testing::PrintToString(texts());
    }
    tap(node.bounds().centre());
}

void Rig::pull(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) move(from + (to - from) * (static_cast<float>(step) / steps));
}

void Rig::drag(Vec2 from, Vec2 to, int steps) {
    pull(from, to, steps);
    release();
}

std::vector<Node> Rig::showingNodes() {
    std::vector<Node> nodes;
    collectShowing(game().stage.root(), nodes);
    return nodes;
}

Node Rig::shown(std::string_view id) {
    Node topmost;
    for (const Node& node : showingNodes()) {
        if (node.id() == id && (!topmost || onScreen(node))) topmost = node;
    }
    return topmost;
}

std::vector<std::string> Rig::texts() {
    std::vector<std::string> found;
    for (const Node& node : showingNodes()) {
        if (!node.text().empty() && onScreen(node)) found.push_back(node.text());
    }
    return found;
}

bool Rig::sees(std::string_view words) {
    return std::ranges::any_of(texts(),
                               [&](const std::string& text) { return text.find(words) != text.npos; });
}

bool Rig::seesImage(std::string_view pathEnd) {
    return std::ranges::any_of(showingNodes(), [&](const Node& node) {
        return node.imagePath().ends_with(pathEnd) && onScreen(node);
    });
}

std::vector<std::string> Rig::heard() {
    std::vector<std::string> stems;
    for (; heardSoFar_ < audio.played.size(); ++heardSoFar_) {
        const FakeAudio::Played& sound = audio.played[heardSoFar_];
        if (sound.file.extension() != ".mp3") stems.push_back(sound.file.stem());
    }
    return stems;
}

std::vector<std::string> Rig::music() const {
    std::vector<std::string> stems;
    for (const FakeAudio::Played& sound : audio.played) {
        if (sound.file.extension() == ".mp3" && !sound.stopped) stems.push_back(sound.file.stem());
    }
    return stems;
}

bool Rig::saveFrame(const std::filesystem::path& png, bool drawnAnew) {
    return window_.saveFrame(
        png, [this] { app_->draw(); }, drawnAnew);
}

bool Rig::present() {
    return window_.present([this] { app_->draw(); });
}

}  // namespace kestan2
