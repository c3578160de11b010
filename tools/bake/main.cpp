#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "bake/picture/picture_jobs.h"
#include "bake/runner.h"
#include "bake/sound/sound_jobs.h"

namespace {

using namespace kestan2::bake;
namespace fs = std::filesystem;

std::vector<Job> allJobs(const fs::path& sources, const fs::path& assets) {
    std::vector<Job> jobs = pictureJobs(sources, assets);
    for (Job& job : soundJobs(sources, assets)) jobs.push_back(std::move(job));
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path sources = ".";
    RunOptions options{.assets = "build/assets", .threads = std::thread::hardware_concurrency()};

    CLI::App app("Bakes KESTAN2's pictures and sounds, redoing only what has changed.");
    app.option_defaults()->always_capture_default();
    app.add_option("--sources", sources, "The folder that holds art/ and sounds/")
        ->check(CLI::ExistingDirectory);
    app.add_option("--assets", options.assets, "The folder to bake into");
    app.add_option("--only", options.only, "Bake only the jobs whose names contain this text");
    app.add_option("-j,--jobs", options.threads, "How many jobs run side by side")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    try {
        const RunReport report = runJobs(allJobs(sources, options.assets), options, std::cout);
        for (const std::string& error : report.errors) std::cerr << "kestan2-bake: " << error << '\n';
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "kestan2-bake: " << error.what() << '\n';
        return 1;
    }
}
