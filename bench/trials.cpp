#include "bench/trials.h"

#include <SDL_video.h>

#include <cmath>
#include <map>

#include "bench/gauges.h"
#include "bench/player.h"
#include "bench/shot_timer.h"
#include "guns/armoury.h"
#include "mechanics/gun_definition.h"
#include "mechanics/gun_scene.h"
#include "ui/pager.h"

namespace kestan2::bench {
namespace {

namespace fs = std::filesystem;

constexpr int roundsInMagazine = 30;

std::vector<double> timesOf(const std::vector<Frame>& frames, const auto& part) {
    std::vector<double> times;
    for (const Frame& frame : frames) times.push_back(std::invoke(part, frame));
    return times;
}

// What the rasteriser drew for a frame, on average over the frames that were drawn.
double screensDrawn(const std::vector<Frame>& frames) {
    double screens = 0;
    const auto drawn = std::ranges::count(frames, true, &Frame::drawn);
    for (const Frame& frame : frames) screens += frame.screens;
    return drawn > 0 ? screens / static_cast<double>(drawn) : 0;
}

double longestOf(const std::vector<Frame>& frames) {
    return percentile(timesOf(frames, &Frame::whole), 100);
}

void launch(const fs::path& dataDir) {
    const auto audio = openAudio();
    DesktopApp desktop({.dataDir = dataDir, .window = benchWindow}, *audio);
    desktop.loop().update();
    if (desktop.loop().draw()) report("firstFrameAt", wallTime());
}

// With no window manager there is nobody to minimise a window, and the game takes a hidden one for the same.
void minimise(Player& player) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_MinimizeWindow(window);
    player.play(500ms);
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) SDL_HideWindow(window);
}

void rest(const fs::path& dataDir) {
    const auto audio = openAudio();
    Player player(dataDir, *audio);
    player.open(Page::gunlist);
    player.open(Page::gunmain, "m4a1");
    // That leaves 250 ms of the scene gone.
    player.hurry(13'250ms);
    player.play(500ms);

    // Every 7 s a line may sweep behind the backdrop. Here it is made to, so that chance cannot help.
    const CpuGauge cpu;
    const FaultGauge faulted;
    const Node line = player.game().stage.root().find("scan_sub");
    line.setX(-300).to({.x = DspW + 300, .time = 2s});
    player.takeFrames();
    player.play(2s);
    report("cpuInSweep", cpu.percent());
    report("screensInSweep", screensDrawn(player.takeFrames()));
    player.play(5s);
    report("cpu", cpu.percent());
    report("faults", faulted.perSecond());
    report("memory", residentMegabytes());
    report("textures", static_cast<double>(player.game().graphics.textureBytesInUse()) / 1e6);
    const HeapFigures heap = heapMegabytes();
    report("heapInUse", heap.inUse);
    report("heapSpare", heap.spare);

    // Under the scan of the next gun, every frame differs from the last.
    minimise(player);
    player.open(Page::gunmain, "g17");
    player.takeFrames();
    player.play(1s);
    report("drawnMinimised",
           static_cast<double>(std::ranges::count(player.takeFrames(), true, &Frame::drawn)));
}

void throwUnlessFired(const ShotTimer::Delays& delays, std::size_t least) {
    const std::size_t shots = delays.toDevice.size();
    if (shots < least) throw std::runtime_error("the gun fired only " + std::to_string(shots) + " shots");
}

void reportDelays(const ShotTimer::Delays& delays) {
    report("delay", percentile(delays.toDevice, 100));
    report("usualDelay", percentile(delays.toDevice, 50));
    report("delayToMixer", percentile(delays.toMixer, 100));
}

struct Magazines {
    int count = 5;
    int rounds = 30;
};

// Times the frames of `emptyMagazine`, but not those of `reload`.
void fireOnAutomatic(Player& player, ShotTimer& shots, const Action& emptyMagazine, const Action& reload,
                     Magazines magazines = {}) {
    shots.lag = [&player] { return player.loop().lag(); };
    std::vector<Frame> frames;
    double cpuPercent = 0, faults = 0;
    for (int magazine = 0; magazine < magazines.count; ++magazine) {
        if (magazine > 0) reload();
        player.takeFrames();
        const CpuGauge cpu;
        const FaultGauge faulted;
        emptyMagazine();
        cpuPercent += cpu.percent() / magazines.count;
        faults += faulted.perSecond() / magazines.count;
        std::ranges::copy(player.takeFrames(), std::back_inserter(frames));
    }
    shots.lag = {};

    const ShotTimer::Delays delays = shots.takeDelays();
    throwUnlessFired(delays, static_cast<std::size_t>(magazines.count * magazines.rounds * 9 / 10));
    report("work", percentile(timesOf(frames, &Frame::work), 99));
    report("whole", percentile(timesOf(frames, &Frame::whole), 99));
    report("usualWhole", percentile(timesOf(frames, &Frame::whole), 50));
    report("screens", screensDrawn(frames));
    report("cpu", cpuPercent);
    report("faults", faults);
    reportDelays(delays);
    report("memory", residentMegabytes());
}

// So far towards the butt of the gun on the screen.
Vec2 rearward(const std::string& gunId, float distance) {
    const bool facesRight = armoury::definitionOf(gunId).facing == mechanics::Facing::right;
    return {facesRight ? -distance : distance, 0};
}

void rifle(const fs::path& dataDir) {
    constexpr Vec2 handle{580, 165}, boltCatch{487, 200}, well{450, 280}, trigger{515, 246};
    ShotTimer shots;
    Player player(dataDir, shots);
    const auto tap = [&player](Vec2 at, Millis wait) {
        player.press(at);
        player.release();
        player.hurry(wait);
    };
    player.takeUp("m4a1");
    player.drag(handle, {100, 0});
    player.hurry(6s);

    const auto emptyMagazine = [&] {
        player.press(trigger);
        player.play(2s);
        player.release();
    };
    fireOnAutomatic(player, shots, emptyMagazine, [&] {
        player.hurry(1s);
        tap(well, 2500ms);
        tap(boltCatch, 500ms);
    });
}

// The bullpup with its 50 rounds on top, on automatic, for one magazine.
void bullpup(const fs::path& dataDir) {
    const std::string gunId = "p90";
    ShotTimer shots;
    Player player(dataDir, shots);
    player.takeUp(gunId);
    player.drag(player.spotOn("slide"), rearward(gunId, 200), 50);
    player.hurry(1s);
    const auto& scene = dynamic_cast<const mechanics::GunScene&>(*player.game().scenes.current());
    if (!scene.state().readyToFire()) throw std::runtime_error("the P90 chambers no round");
    // READY goes out as the trigger sends the bolt home for the first shot, so the trigger is held for as
    // long as there are rounds to fire.
    const auto emptyMagazine = [&] {
        const GunState& state = scene.state();
        player.press(player.spotOn("trigger"));
        for (int tick = 0; tick < 100 && (state._is_ammo_loaded || state._magazine_ammo_num > 0); ++tick) {
            player.play(100ms);
        }
        player.release();
    };
    fireOnAutomatic(player, shots, emptyMagazine, {},
                    {.count = 1, .rounds = guns::getGun(gunId)->DefaultMagazineNum});
}

// The pump gun, worked and fired as fast as a hand does it, a tube at a time.
void pump(const fs::path& dataDir) {
    const std::string gunId = "m870";
    ShotTimer shots;
    Player player(dataDir, shots);
    player.takeUp(gunId);
    const GunRecord& gun = *guns::getGun(gunId);
    const auto stroke = [&] {
        player.drag(player.spotOn("slide"), rearward(gunId, 200), 8);
        player.play(50ms);
        player.drag(player.spotOn("slide"), rearward(gunId, -200), 8);
        player.play(50ms);
    };
    fireOnAutomatic(
        player, shots,
        [&] {
            for (int shell = 0; shell < gun.DefaultMagazineNum; ++shell) {
                stroke();
                player.press(player.spotOn("trigger"));
                player.play(150ms);
                player.release();
                player.play(250ms);
            }
        },
        [&] {
            // The last hull goes out, and the tube is filled by hand.
            stroke();
            player.hurry(1s);
            player.press(player.spotOn("magazinecatch"));
            player.release();
            player.hurry(6s);
        },
        {.count = 3, .rounds = gun.DefaultMagazineNum});
}

// The rotary gun held for a minute with the smoke on: 67 rounds a second, and as many cases in the air.
void rotary(const fs::path& dataDir) {
    constexpr Vec2 trigger{685, 235};
    ShotTimer shots;
    Player player(dataDir, shots);
    player.game().db.setUnlockGun("m134");
    player.takeUp("m134");
    // The cases that it throws out are part of the gun, so its body is watched.
    const Node body = player.game().stage.root().find("Gun").find("reciever");
    const Rect before = body.bounds();

    player.takeFrames();
    const CpuGauge cpu;
    shots.lag = [&player] { return player.loop().lag(); };
    player.press(trigger);
    player.play(10s);
    const FaultGauge faulted;
    const double early = residentMegabytes();
    player.play(50s);
    const double late = residentMegabytes();
    report("faults", faulted.perSecond());
    player.release();
    shots.lag = {};
    const std::vector<Frame> frames = player.takeFrames();
    const ShotTimer::Delays delays = shots.takeDelays();
    throwUnlessFired(delays, 60 * 60);

    report("work", percentile(timesOf(frames, &Frame::work), 99));
    report("whole", percentile(timesOf(frames, &Frame::whole), 99));
    report("usualWhole", percentile(timesOf(frames, &Frame::whole), 50));
    report("screens", screensDrawn(frames));
    report("cpu", cpu.percent());
    reportDelays(delays);
    report("memory", late);
    report("memoryGrowth", 100 * (late - early) / early);
    report("shotsPerSecond", static_cast<double>(delays.toDevice.size()) / 60);
    const Rect after = body.bounds();
    report("gunMoved",
           std::max(std::abs(after.left() - before.left()), std::abs(after.top() - before.top())));
    report("peak", 20 * std::log10(std::max(shots.takePeak(), 1e-6f)));
}

void startPractice(Player& player) {
    player.open(Page::range, "m4a1");
    player.hurry(1s);
    player.tap("start_online_no");
    player.hurry(2s);
}

// The aim sways by itself, so that every frame is drawn.
void rangeRest(const fs::path& dataDir) {
    const auto audio = openAudio();
    Player player(dataDir, *audio);
    startPractice(player);
    player.play(1s);
    const CpuGauge cpu;
    const FaultGauge faulted;
    player.takeFrames();
    player.play(6s);
    report("cpu", cpu.percent());
    report("faults", faulted.perSecond());
    const std::vector<Frame> frames = player.takeFrames();
    report("drawn", static_cast<double>(std::ranges::count(frames, true, &Frame::drawn)) / 6);
    report("screens", screensDrawn(frames));
    report("memory", residentMegabytes());
}

void range(const fs::path& dataDir) {
    ShotTimer shots;
    Player player(dataDir, shots);
    startPractice(player);

    const GunRecord& gun = *guns::getGun("m4a1");
    const auto emptyMagazine = [&] {
        player.holdSpace(true);
        player.play(Millis(gun.RoundPer + 15) * roundsInMagazine);
        player.holdSpace(false);
    };
    fireOnAutomatic(player, shots, emptyMagazine, [&] {
        player.tap("reloadBtn");
        player.hurry(Millis(gun.ReloadSpeed) + 300ms);
    });
}

// The longest frame of each turn of the gun list, from rest on its first page: to the last page and back,
// then to the next and back. The strip slides for 400 ms.
void turnTheList(Player& player) {
    constexpr int turnsEach = 4;
    const auto turn = [&player](const std::string& control) {
        // Long enough for pictures that went unseen to rest.
        player.play(6s);
        player.takeFrames();
        player.tap(control);
        player.play(600ms);
        return longestOf(player.takeFrames());
    };
    const std::string last = "page_num_" + std::to_string(pageCountFor(guns::getGunList().size(), 4));
    std::vector<double> across, one;
    for (int count = 0; count < turnsEach; ++count) across.push_back(turn(count % 2 ? "page_num_1" : last));
    for (int count = 0; count < turnsEach; ++count)
        one.push_back(turn(count % 2 ? "arrow_l_act" : "arrow_r_act"));
    report("turnAcross", percentile(across, 50));
    report("turnAcrossLongest", percentile(across, 100));
    report("turnOne", percentile(one, 50));
    report("turnOneLongest", percentile(one, 100));
    player.play(6s);
    report("memoryOnList", residentMegabytes());
}

void turns(const fs::path& dataDir) {
    const auto audio = openAudio();
    Player player(dataDir, *audio);
    player.open(Page::gunlist);
    turnTheList(player);
}

// Goes from the list to a gun, its shop and its range or the lottery, and so on through all the guns, again
// and again. The time to build a screen is that of the longest frame until its pictures have been drawn.
// First it turns the list's pages.
void scenes(const fs::path& dataDir) {
    constexpr int movesInRound = 4;
    const auto audio = openAudio();
    Player player(dataDir, *audio);
    const std::vector<GunRecord>& armoury = guns::getGunList();

    std::vector<double> list, gun, scan;
    const auto timed = [&player](std::vector<double>& times, const Action& action) {
        player.takeFrames();
        action();
        times.push_back(longestOf(player.takeFrames()));
    };
    const auto openList = [&] { timed(list, [&] { player.open(Page::gunlist); }); };

    openList();
    turnTheList(player);
    const std::size_t rounds = std::max<std::size_t>(200 / movesInRound, armoury.size());
    for (std::size_t round = 0; round < rounds; ++round) {
        const GunRecord& record = armoury[round % armoury.size()];
        if (round < armoury.size()) {
            // The gun is hidden until its scan starts.
            timed(gun, [&] {
                player.open(Page::gunmain, record.GunId);
                player.play(500ms);
            });
            timed(scan, [&] { player.hurry(2s); });
        } else {
            player.takeUp(record.GunId);
        }
        player.open(Page::shop, record.GunId);
        player.open(record.Shooting ? Page::range : Page::gacha, record.GunId);
        openList();
        if (round == 0) report("memoryAfterOne", residentMegabytes());
        if (round + 1 == armoury.size()) report("memoryAfterAll", residentMegabytes());
        if (round + 1 == 20 / movesInRound) report("memoryAfter20", residentMegabytes());
    }
    report("memoryAfter200", residentMegabytes());
    report("list", percentile(list, 100));
    report("gun", percentile(gun, 100));
    report("heaviestGun", static_cast<double>(std::ranges::max_element(gun) - gun.begin()));
    report("usualGun", percentile(gun, 50));
    report("scan", percentile(scan, 50));
}

}  // namespace

void runTrial(const std::string& name, const fs::path& dataDir) {
    const std::map<std::string, void (*)(const fs::path&)> trials{
        {"launch", launch}, {"rest", rest},     {"rifle", rifle}, {"bullpup", bullpup},
        {"pump", pump},     {"rotary", rotary}, {"range", range}, {"rangeRest", rangeRest},
        {"scenes", scenes}, {"turns", turns}};
    if (!trials.contains(name)) throw std::runtime_error("there is no trial named " + name);
    trials.at(name)(dataDir);
}

}  // namespace kestan2::bench
