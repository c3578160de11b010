#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "bench/child.h"
#include "bench/gauges.h"
#include "bench/trials.h"
#include "catalogue/guns.h"
#include "platform/desktop.h"
#include "support/temporary_folder.h"

namespace kestan2::bench {
namespace {

namespace fs = std::filesystem;

constexpr int launches = 5;

fs::path thisProgram() {
    return fs::read_symlink("/proc/self/exe");
}

std::string bareProgram() {
    return thisProgram().string() + "-bare";
}

Figures trial(const char* name, const TemporaryFolder& saves = {}) {
    return runChild({thisProgram(), name, saves.path()});
}

struct Row {
    std::string label;
    const char* unit;
    double game;
    // A row without one is there to explain the others.
    std::optional<double> limit;
    std::optional<double> bare;
};

constexpr std::string_view columns = "{:<56}{:>10}{:>10}{:>10}{:>8}  {:<5}{}\n";

void print(const Row& row) {
    const auto cell = [](std::optional<double> value) { return value ? fmt::format("{:.2f}", *value) : ""; };
    const char* verdict = !row.limit ? "" : row.game <= *row.limit ? "ok" : "MISSED";
    const std::optional<double> ratio =
        row.bare && *row.bare > 0 ? std::optional(row.game / *row.bare) : std::nullopt;
    fmt::print(columns, row.label, cell(row.game), cell(row.limit), cell(row.bare), cell(ratio), row.unit,
               verdict);
    std::fflush(stdout);
}

// Of the bare loop's, on every screen.
constexpr double cpuShare = 1.0;
constexpr double memoryShare = 1.3;

void printCpu(const std::string& label, double percent, const Figures& bare) {
    print({label, "%", percent, cpuShare * bare.at("cpu"), bare.at("cpu")});
}

// What the CPU goes by, on the software rasteriser.
void printScreens(double screens, const Figures& bare) {
    print({"    pixels drawn a frame, in screens", "", screens, std::nullopt, bare.at("screens")});
}

// In the steady state the C library and the driver reuse the memory that they have.
void printFaults(double perSecond) {
    print({"  page faults a second", "", perSecond, 0});
}

// The programs take turns, so that whatever else the machine is doing falls on them alike.
void measureLaunch() {
    const auto timeOf = [](const Figures& run) { return run.at("firstFrameAt") - run.at("startedAt"); };
    std::vector<double> bare, first, later;
    for (int count = 0; count < launches; ++count) {
        const TemporaryFolder saves;
        bare.push_back(timeOf(runChild({bareProgram()})));
        first.push_back(timeOf(trial("launch", saves)));
        later.push_back(timeOf(trial("launch", saves)));
    }
    const double yardstick = percentile(bare, 50);
    print({"Launch to first frame, median", "ms", percentile(later, 50), 2 * yardstick, yardstick});
    print({"  with no saves yet", "ms", percentile(first, 50), 2 * yardstick, yardstick});
}

void printMemory(const std::string& label, double megabytes, const Figures& bare) {
    print({label, "MB", megabytes, memoryShare * bare.at("memory"), bare.at("memory")});
}

void measureRest(const Figures& bare) {
    const Figures game = trial("rest");
    printCpu("Gun screen at rest: CPU, of one core", game.at("cpu"), bare);
    printCpu("  while the scan line sweeps and every frame is drawn", game.at("cpuInSweep"), bare);
    printScreens(game.at("screensInSweep"), bare);
    printFaults(game.at("faults"));
    printMemory("  resident memory", game.at("memory"), bare);
    print({"    of it, the pictures' and layers' textures", "MB", game.at("textures")});
    print({"    the C library's heap in use, textures included", "MB", game.at("heapInUse")});
    print({"    freed and kept by the C library", "MB", game.at("heapSpare")});
    print({"Frames drawn while minimised", "", game.at("drawnMinimised"), 0});
}

// What every trial of firing reports, and the figures that are returned for a trial's own lines.
Figures measureFire(const char* name, const std::string& label, const Figures& bare) {
    const Figures game = trial(name);
    print({label + ": own work, 99th percentile", "ms", game.at("work"), 0.5});
    print({"  whole frame, 99th percentile", "ms", game.at("whole"), 16.7});
    print({"  whole frame, median", "ms", game.at("usualWhole")});
    printCpu("  CPU, of one core", game.at("cpu"), bare);
    printScreens(game.at("screens"), bare);
    printFaults(game.at("faults"));
    print({"  shot to sound device, longest", "ms", game.at("delay"), 15});
    print({"  shot to sound device, median", "ms", game.at("usualDelay")});
    print({"  shot to the mixer, longest", "ms", game.at("delayToMixer")});
    printMemory("  resident memory", game.at("memory"), bare);
    return game;
}

void measureRotary(const Figures& bare) {
    const Figures game = measureFire("rotary", "M134 held for a minute", bare);
    print({"  growth after the first 10 s", "%", game.at("memoryGrowth"), 2});
    print({"  rounds a second", "", game.at("shotsPerSecond")});
    print({"  loudest sample", "dBFS", game.at("peak"), -0.5});
    print({"  gun moved on the screen", "px", game.at("gunMoved"), 1});
}

void measureRangeAtRest(const Figures& bare) {
    const Figures game = trial("rangeRest");
    printCpu("Range at rest, as the aim sways: CPU, of one core", game.at("cpu"), bare);
    printScreens(game.at("screens"), bare);
    print({"  frames drawn a second", "", game.at("drawn")});
    printFaults(game.at("faults"));
    printMemory("  resident memory", game.at("memory"), bare);
}

void printGrowth(double early, double late) {
    print({"  growth", "%", 100 * (late - early) / early, 5});
}

void measureScenes(const Figures& bare) {
    const Figures game = trial("scenes");
    // The median of the turns' longest frames, and the worst of them.
    print({"Turning the gun list to its last page, longest frame", "ms", game.at("turnAcross"), 16.7});
    print({"  in the worst of the turns", "ms", game.at("turnAcrossLongest")});
    print({"  to the next page, longest frame", "ms", game.at("turnOne"), 16.7});
    print({"    in the worst of the turns", "ms", game.at("turnOneLongest")});
    printMemory("  resident memory at rest after the turns", game.at("memoryOnList"), bare);
    print({"Building the gun list, longest", "ms", game.at("list"), 100});
    const auto heaviest = static_cast<std::size_t>(game.at("heaviestGun"));
    print({"Building a gun scene, longest (" + guns::getGunList().at(heaviest).GunId + ")", "ms",
           game.at("gun"), 100});
    print({"  median", "ms", game.at("usualGun")});
    print({"  frame that saves its thumbnail, median", "ms", game.at("scan")});
    printMemory("Resident memory after visiting one gun", game.at("memoryAfterOne"), bare);
    printMemory("  after visiting every gun", game.at("memoryAfterAll"), bare);
    printGrowth(game.at("memoryAfterOne"), game.at("memoryAfterAll"));
    printMemory("Resident memory after 20 scene moves", game.at("memoryAfter20"), bare);
    printMemory("  after 200", game.at("memoryAfter200"), bare);
    printGrowth(game.at("memoryAfter20"), game.at("memoryAfter200"));
}

// From a clean clone of the sources, as a new contributor starts: the whole build and every test, then the
// build and start after one drawing is touched.
void measureBuilding() {
    const fs::path sources = KESTAN2_SOURCE_DIR;
    if (!fs::exists(sources / ".git")) {
        fmt::print("Building: the sources are not a git checkout, so there is nothing to clone\n");
        return;
    }
    const TemporaryFolder folder;
    const fs::path clone = folder / "kestan2";
    timeCommand({"git", "clone", "--quiet", sources.string(), clone.string()});
    print({"A fresh ./test.sh: every build and every test", "min",
           timeCommand({(clone / "test.sh").string()}) / 60'000, 10});

    // A mark on the trigger, which the baker has to draw again, and every picture that shows it.
    const fs::path drawing = clone / "art/guns/m4a1.svg";
    std::string text;
    std::getline(std::ifstream(drawing), text, '\0');
    const std::string trigger = R"(<g id="trigger"><use href="#ar-trigger"/>)";
    const std::size_t at = text.find(trigger);
    if (at == std::string::npos) throw std::runtime_error("the M4A1's trigger is not drawn as it was");
    text.insert(at + trigger.size(), R"(<path class="hair" d="M500 240h2"/>)");
    std::ofstream(drawing) << text;
    print({"./run.sh after changing one drawing, to the game's start", "s",
           timeCommand({(clone / "run.sh").string(), "--version"}) / 1000, 20});
}

// With no names given, every trial runs, and then the builds.
void measureAll(const std::set<std::string>& only) {
    const auto chosen = [&only](const char* name) { return only.empty() || only.contains(name); };
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("it needs a display; where there is none, run it under xvfb-run -a");
    }
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // The mixer has to run, and nobody wants to hear it.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    fmt::print(columns, "", "game", "limit", "bare SDL", "ratio", "", "");
    if (chosen("launch")) measureLaunch();
    // Just before each trial, so that whatever else the machine is doing weighs on both alike.
    const auto bare = [] {
        return runChild({bareProgram(), findDirectories(TemporaryFolder().path()).resources});
    };
    // A trial that fails is told as missed, and the others still run.
    bool failed = false;
    const auto attempt = [&](const char* name, const char* trialName, const std::function<void()>& measure) {
        if (!chosen(trialName)) return;
        try {
            measure();
        } catch (const std::exception& error) {
            fmt::print("{}: {:<43}{:>41}\n", name, error.what(), "MISSED");
            failed = true;
        }
    };
    attempt("Gun screen", "rest", [&] { measureRest(bare()); });
    attempt("M4A1", "rifle", [&] { measureFire("rifle", "M4A1 on automatic", bare()); });
    attempt("P90", "bullpup", [&] { measureFire("bullpup", "P90 on automatic", bare()); });
    attempt("M870", "pump", [&] { measureFire("pump", "M870 pumped and fired", bare()); });
    attempt("Range", "rangeRest", [&] { measureRangeAtRest(bare()); });
    attempt("Range", "range", [&] { measureFire("range", "Range on automatic", bare()); });
    attempt("M134", "rotary", [&] { measureRotary(bare()); });
    attempt("Scenes", "scenes", [&] { measureScenes(bare()); });
    if (chosen("building")) measureBuilding();
    if (failed) throw std::runtime_error("a trial failed");
}

}  // namespace
}  // namespace kestan2::bench

int main(int argc, char** argv) {
    try {
        const std::string_view first = argc > 1 ? argv[1] : "";
        if (first == "--only") {
            kestan2::bench::measureAll({argv + 2, argv + argc});
        } else if (argc == 1 || argc == 3) {
            argc == 3 ? kestan2::bench::runTrial(argv[1], argv[2]) : kestan2::bench::measureAll({});
        } else {
            throw std::runtime_error(
                "usage: kestan2-bench [--only TRIAL...] or kestan2-bench TRIAL DATA_DIR");
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestan2-bench: {}\n", error.what());
        return 1;
    }
}
