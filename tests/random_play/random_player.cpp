#include "random_play/random_player.h"

#include <fmt/format.h>

#include "catalogue/items.h"
#include "support/mutation.h"
#include "support/shooter.h"

namespace kestan2 {
namespace {

// Longer than any window makes a player wait.
constexpr Millis longestSearchForWayOut = 5min;
constexpr Millis longestSceneMove = 3s;

struct Place {
    std::string name;
    // The id or the picture of something that only this place shows.
    std::string landmark;
    // Controls on the way there.
    std::vector<std::string> ways;
};

const Place places[] = {
    {"title", "secret_comm_1"},
    {"promotion code", "btn_send"},
    {"gun list", "arrow_r_act"},
    {"menu panel", "close_button"},
    {"parts window", "custom_close", {"menu_customize"}},
    {"memory dialog", "memory_toast_save", {"memory01_off"}},
    {"sharing dialog", "btn_facebook"},
    {"shop and item detail", "btn_buy", {"menu_shop", "919parabellum", "55645nato", "45acp"}},
    {"lottery", "Round1"},
    {"nickname entry", "btn_skip", {"srange"}},
    {"practice round's result", "toast_shooting_result_middl.png", {"srange", "btn_skip", "start_online_no"}},
    {"match's result", "disp_image", {"srange", "btn_ok", "start_online_yes", "readyBtnOff"}},
};

bool leadsOut(std::string_view name) {
    constexpr std::string_view words[] = {"close", "cancel",    "return", "head_back",
                                          "skip",  "menu_shop", "srange"};
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

RigOptions optionsFor(std::uint64_t seed) {
    constexpr const char* platforms[] = {"Linux", "Android", "iPhone OS"};
    constexpr Millis frames[] = {16ms, 33ms, 17ms, 50ms, 25ms};
    RigOptions options{.player = Player::newcomer,
                       .language = seed % 2 == 0 ? Language::en : Language::ja,
                       .frame = frames[seed % 5],
                       .seed = seed};
    options.device.platformName = platforms[seed % 3];
    options.settings.addresses.probeHost = "probe.test";
    return options;
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, std::vector<std::string> guns)
    : random_(seed), rig_(optionsFor(seed)), gunsToFire_(std::move(guns)) {
    watch();
}

void RandomPlayer::playUntil(const std::function<bool()>& done) {
    while (!done() && !testing::Test::HasFailure()) {
        if (!view_) arrive();
        act();
        rig_.run(Millis(chance(85) ? random_.between(0, 250) : random_.between(250, 2500)));
        lookAround();
        if (++moves_ % 8 == 0 || rig_.game().page == Page::range) auditor_.checkStore();
        EXPECT_LT(played_, leavesAt_ + longestSearchForWayOut) << "Stuck: there is no way out of this screen";
    }
    if (!testing::Test::HasFailure()) return;
    const auto picture = fmt::format("{}kestan2-seed-{}.png", testing::TempDir(), rig_.options.seed);
    rig_.saveFrame(picture);
    ADD_FAILURE() << fmt::format("{}. The screen is in {}. The last moves:\n{}", summary(), picture,
                                 fmt::join(lastMoves_, "\n"));
}

std::vector<std::string> RandomPlayer::stillToDo() const {
    std::vector<std::string> left = gunsToFire_;
    for (const Place& place : places) {
        if (!seen_.contains(place.landmark)) left.push_back(place.name);
    }
    return left;
}

std::string RandomPlayer::summary() const {
    return fmt::format("Seed {} on {}: {:.1f} minutes, {} moves, {} controls, {} shots", rig_.options.seed,
                       rig_.options.device.platformName, played_ / 1.0min, moves_, tries_.size(),
                       auditor_.shots());
}

void RandomPlayer::note(std::string move) {
    lastMoves_.push_back(fmt::format("{:.2f} s: {}", played_ / 1.0s, move));
    if (lastMoves_.size() > 40) lastMoves_.pop_front();
}

// --- The course of a visit.

void RandomPlayer::launch() {
    rig_.quit();
    if (chance(50)) rig_.calendar.now += 24h;
    rig_.launch();
    watch();
    auditor_.checkStore();
}

void RandomPlayer::watch() {
    if (chance(40)) farEnd_.misbehave();
    movingFor_ = 0ms;
    rig_.game().scope().eachFrame([this](Millis time) { onFrame(time); });
}

void RandomPlayer::onFrame(Millis time) {
    played_ += time;
    farEnd_.relay();
    if (testing::Test::HasFailure()) return;
    auditor_.checkGun();
    movingFor_ = rig_.game().utils.isMoveScene() ? movingFor_ + time : 0ms;
    ASSERT_LT(movingFor_, longestSceneMove) << "Stuck between two screens";
}

void RandomPlayer::arrive() {
    const std::vector<Node> views = rig_.game().stage.root().find("scenes").children();
    if (views.empty()) return;
    view_ = views.front();

    const Page page = rig_.game().page;
    const bool learns = page == Page::gunmain && !rig_.db().getTutorial() && chance(70);
    const bool competes = page == Page::range && chance(stillToDo().empty() ? 25 : 70);
    isAbsorbed_ = learns || competes;
    if (competes) chance(75) ? farEnd_.behave() : farEnd_.garble();
    const int atMost = page == Page::gunmain || page == Page::range ? 40 : 12;
    leavesAt_ = played_ + std::chrono::seconds(competes ? 150 : learns ? 40 : random_.between(1, atMost));
    note(fmt::format("arrives at page {} {}", static_cast<int>(page),
                     gunOnScreen(rig_) ? gunOnScreen(rig_)->_gun_info.GunId : ""));
    if (page == Page::top && chance(seen_.contains("btn_send") ? 15 : 100)) enterSecretCode();
}

void RandomPlayer::lookAround() {
    rig_.app().draw();
    for (const Place& place : places) {
        const std::string& mark = place.landmark;
        if (!seen_.contains(mark) &&
            (mark.ends_with(".png") ? rig_.seesImage(mark) : bool(rig_.shown(mark)))) {
            seen_.insert(mark);
        }
    }
}

void RandomPlayer::act() {
    if (played_ > leavesAt_ + 15s) {
        farEnd_.behave();
        hands_.liftAll();
    } else if (!isAbsorbed_ && chance(4)) {
        return disturb();
    }
    hands_.fidget();
    if (chance(5)) return hands_.useKeys();
    if (!isAbsorbed_ && chance(4)) return hands_.work(hands_.anywhere());
    if (!followHabit()) useControl();
}

void RandomPlayer::disturb() {
    const int draw = random_.between(1, 100);
    note(fmt::format("disturbance {}", draw));
    if (draw <= 25) return farEnd_.misbehave();
    if (draw <= 60) return farEnd_.behave();
    if (draw <= 68) return rig_.send(SystemEvent::focusLost);
    if (draw <= 74) return rig_.send(SystemEvent::applicationSuspend);
    if (draw <= 80) return void(rig_.calendar.now += 24h);
    if (draw <= 88) return rig_.db().addPoint(random_.between(0, 600));
    draw <= 96 ? rig_.send(KeyPress{Key::back}) : rig_.app().handle(SystemEvent::applicationExit);
    if (rig_.app().finished()) launch();
}

// --- Whatever is on the screen.

void RandomPlayer::useControl() {
    const std::vector<Control> controls = hands_.liveControls();
    const Control* chosen = nullptr;
    double total = 0;
    for (const Control& control : controls) {
        const double weight = appeal(control);
        if (random_.real(0, total += weight) < weight) chosen = &control;
    }
    if (!chosen) return;
    // What lies over the return icon may let the touch through.
    if (isAbsorbed_ && !hasHadEnough() && rig_.shown("menu_return").bounds().contains(chosen->spot)) return;

    ++tries_[chosen->name];
    if (!isAbsorbed_ && chance(6)) {
        const Control& other = anyOf(controls, random_);
        note(chosen->name + " and " + other.name);
        return hands_.tapBoth(chosen->spot, other.spot);
    }
    note(chosen->name);
    hands_.work(chosen->spot);
}

double RandomPlayer::appeal(const Control& control) {
    const std::string& name = control.name;
    const auto goal = std::ranges::find_if(
        places, [&](const Place& place) { return !place.ways.empty() && !seen_.contains(place.landmark); });
    const bool isOnTheWay =
        goal != std::end(places) && std::ranges::count(goal->ways, name) > 0 && rig_.game().isTutorial;
    const bool leavesScreen = name == "menu_return" || name == "menu_shop" || name == "srange";
    if (leavesScreen && !hasHadEnough()) return isAbsorbed_ ? 0 : 0.03;
    if (isOnTheWay || name.starts_with("tutorial_toast_ok")) return 100;
    if (name == "menu_return" && !gunsToFire_.empty()) return 60;
    if (leadsOut(name) && hasHadEnough()) return 20;
    if (name.ends_with("bg") || name.starts_with("menu_") || (isAbsorbed_ && name.ends_with("cancel"))) {
        return 0.05;
    }
    return std::max(0.2, 1.0 / (1 + (tries_.contains(name) ? tries_[name] : 0)));
}

// --- What chance alone would take too long to find.

bool RandomPlayer::followHabit() {
    Game& game = rig_.game();
    void (RandomPlayer::*habit)() = nullptr;
    if (game.page == Page::main) farEnd_.feedDownload();
    if (game.page == Page::gunlist && chance(60)) habit = &RandomPlayer::chooseGun;
    if (game.page == Page::gunmain && !hasHadEnough() && chance(55) && isGunFree()) {
        habit = &RandomPlayer::workGun;
    }
    if (game.page == Page::range && !hasHadEnough() && chance(60)) habit = &RandomPlayer::shootOnRange;
    if (habit) (this->*habit)();
    return habit;
}

void RandomPlayer::enterSecretCode() {
    rig_.run(500ms);
    const std::string_view code = chance(80) ? "3311" : "3231";
    note(fmt::format("code {}", code));
    for (const char zone : code) {
        if (const Node node = rig_.shown(fmt::format("secret_comm_{}", zone))) {
            hands_.tap(node.bounds().centre());
        }
    }
}

// No icon opens the lottery or the sharing dialog, but the menu bar answers to their ids.
void RandomPlayer::useHiddenMenu(const std::string& id) {
    note(id);
    const Node icon = rig_.shown("menu_kp").setId(id);
    hands_.tap(icon.bounds().centre());
    icon.setId("menu_kp");
}

void RandomPlayer::chooseGun() {
    if (!seen_.contains("btn_send") && chance(10)) return launch();
    if (chance(seen_.contains("Round1") ? 1 : 25)) return useHiddenMenu("menu_gacha");

    const GunRecord& gun =
        gunsToFire_.empty() ? anyOf(guns::getGunList(), random_) : *guns::getGun(gunsToFire_.back());
    note("looks for " + gun.GunId);
    if (rig_.db().isLocked(gun)) rig_.db().setUnlockGun(gun.GunId);
    // Most faults in counting rounds show only as the stock runs out.
    if (chance(60)) {
        auditor_.setStock(gun.ItemId, random_.between(0, 1) * gun.DefaultMagazineNum + random_.between(0, 7));
    }
    if (chance(30)) auditor_.setStock(items::grenadeAmmoId, random_.between(0, 2));

    for (int turns = 0; turns < 15; ++turns) {
        const Node card = rig_.shown(gun.GunId);
        const Vec2 spot = card.bounds().centre();
        if (!card || rig_.game().page != Page::gunlist) return;
        if (screenArea.contains(spot)) return hands_.tap(spot);
        rig_.send(Wheel{screenCentre, spot.x < 0 ? 1.f : -1.f});
        rig_.run(400ms);
    }
}

bool RandomPlayer::isGunFree() {
    Game& game = rig_.game();
    const Node zoomBar = rig_.shown("zoom_out");
    const std::vector<Node> listeners = game.stage.listenersAt(zoomBar.bounds().centre());
    return gunOnScreen(rig_) && !game.utils.isMoveScene() && game.isTutorial && !listeners.empty() &&
           listeners.front() == zoomBar && !rig_.shown("memory_toast");
}

void RandomPlayer::workGun() {
    if (chance(seen_.contains("btn_facebook") ? 1 : 25)) return useHiddenMenu("menu_share");
    // Chance seldom gets a gun ready, and a ready gun has the most to go wrong.
    if (chance(gunOnScreen(rig_)->readyToFire() ? 5 : 50)) proveGunFires();

    const Node gun = rig_.game().stage.root().find("Gun");
    std::vector<Control> parts = hands_.liveControls();
    std::erase_if(parts,
                  [&](const Control& control) { return control.name.empty() || !gun.find(control.name); });
    for (int left = random_.between(2, 12); left > 0 && !parts.empty(); --left) {
        constexpr std::string_view favourites[] = {"trigger", "trigger", "magazine", "slide"};
        const std::string_view favourite = anyOf(favourites, random_);
        const auto liked = std::ranges::find_if(
            parts, [&](const Control& part) { return part.name.starts_with(favourite); });
        const Control& part = liked != parts.end() && chance(50) ? *liked : anyOf(parts, random_);
        note(part.name);
        if (part.name == "slide" && chance(70)) {
            hands_.drag(part.spot, {220, 0});
        } else if (part.name == "gl_barrel") {
            hands_.drag(part.spot, {chance(50) ? -120 : 120, 0});
        } else {
            hands_.work(part.spot);
        }
        hands_.fidget();
        rig_.run(Millis(chance(80) ? random_.between(0, 200) : 2000));
    }
}

void RandomPlayer::proveGunFires() {
    note("follows the guide");
    hands_.liftAll();
    rig_.run(3s);
    // A guide that was on has to go to rest before it shows its arrow again.
    for (const char* id : {"move_on", "menu_spec_true", "menu_help_true", "zoom_out", "menu_help_false"}) {
        if (!isGunFree() || !rig_.shown(id)) continue;
        rig_.tap(id);
        rig_.run(1s);
    }
    if (!isGunFree() || gunOnScreen(rig_)->StockAmmo == 0) return;

    const std::string gunId = gunOnScreen(rig_)->_gun_info.GunId;
    const int shotsBefore = auditor_.shotsFrom(gunId);
    Shooter shooter(rig_);
    for (int step = 0; auditor_.shotsFrom(gunId) == shotsBefore; ++step) {
        ASSERT_LT(step, 15) << "Stuck: the help guide does not get the " << gunId << " to fire";
        if (!isGunFree()) return;
        shooter.followGuide();
        rig_.run(200ms);
    }
    std::erase(gunsToFire_, gunId);
}

void RandomPlayer::shootOnRange() {
    const Node trigger = rig_.shown("fireBtn");
    const std::vector<Node> listeners = rig_.game().stage.listenersAt(trigger.bounds().centre());
    if (listeners.empty() || listeners.front() != trigger) return useControl();
    note("aims and fires");
    hands_.drag(screenCentre, (hands_.anywhere() - screenCentre) * 0.3f);
    hands_.drag(trigger.bounds().centre(), {0, 90});
}

}  // namespace kestan2
