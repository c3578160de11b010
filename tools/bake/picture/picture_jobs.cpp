#include "bake/picture/picture_jobs.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "bake/files.h"
#include "bake/picture/drawing.h"
#include "bake/picture/gun_jobs.h"
#include "bake/picture/image_file.h"
#include "bake/picture/table.h"

namespace kestan2::bake {
namespace {

namespace fs = std::filesystem;

Job figureJob(const std::string& path, const Figure& figure, int density, const fs::path& assets) {
    const fs::path output = assets / path;
    return {.name = path,
            .inputs = figure.fingerprint() + std::to_string(density),
            .outputs = {output},
            .run = [=] { saveImage(figure.render(density), density, output); }};
}

std::vector<Job> freeStandingJobs(const fs::path& file, const fs::path& art, const fs::path& assets) {
    const Drawing drawing(readFile(file), file, Drawing::Layout::whole);
    const fs::path path = file.lexically_relative(art / "pictures").replace_extension();
    return {figureJob(path.generic_string(), drawing.figure(), drawing.density(), assets)};
}

std::vector<Job> sheetJobs(const fs::path& file, const fs::path& /*art*/, const fs::path& assets) {
    const Drawing drawing(readFile(file), file, Drawing::Layout::sheet);
    std::vector<Job> jobs;
    for (const Drawing::Element& element : drawing.elements()) {
        const std::string path = valueOf(element.attributes, "data-path");
        if (path.empty()) continue;
        Figure figure = drawing.figure(element);
        figure.view = {};
        std::istringstream(valueOf(element.attributes, "data-size")) >> figure.view.width >>
            figure.view.height;
        if (figure.view.empty()) throw std::runtime_error(path + " needs data-size=\"WIDTH HEIGHT\"");
        jobs.push_back(figureJob(path, figure, drawing.density(), assets));
    }
    return jobs;
}

std::vector<Job> tableJobs(const fs::path& file, const fs::path& art, const fs::path& assets) {
    std::vector<Job> jobs;
    for (const TableRow& row : parseTable(readFile(file))) {
        try {
            const fs::path source = art / "templates" / (row.templateName + ".svg");
            const Drawing drawing(fillPlaceholders(readFile(source), row.values), source,
                                  Drawing::Layout::whole);
            jobs.push_back(figureJob(row.path, drawing.figure(), drawing.density(), assets));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(row.path + ": " + error.what());
        }
    }
    return jobs;
}

// One job for all flags: they never change, and a line of progress for each would drown the rest.
Job flagsJob(const fs::path& assets) {
    const fs::path installed = "/usr/share/iso-flags-png-320x240";
    std::vector<fs::path> flags;
    Job job{.name = "shared/images/national_flag"};
    const auto add = [&](const fs::path& flag, const std::string& code) {
        flags.push_back(flag);
        job.inputs += code;
        job.outputs.push_back(assets / job.name / (code + ".png"));
    };
    for (const fs::path& flag : filesUnder(installed, ".png")) {
        std::string code = flag.stem().string();
        std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
        if (code.size() == 2) add(flag, code);
    }
    // The country table knows Ireland under this code too.
    add(installed / "ie.png", "IRL");
    job.run = [flags, outputs = job.outputs] {
        for (std::size_t i = 0; i < flags.size(); ++i) saveImage(loadPng(flags[i]), 2, outputs[i]);
    };
    return job;
}

Job failingJob(const std::string& name, const std::string& reason) {
    return {.name = name, .run = [reason] { throw std::runtime_error(reason); }};
}

}  // namespace

std::vector<Job> pictureJobs(const fs::path& sources, const fs::path& assets) {
    const fs::path art = sources / "art";
    std::vector<Job> jobs{flagsJob(assets)};
    const auto add = [&](const fs::path& file, const auto& jobsOf) {
        try {
            std::ranges::move(jobsOf(file, art, assets), std::back_inserter(jobs));
        } catch (const std::exception& error) {
            jobs.push_back(failingJob(file.lexically_relative(sources).generic_string(), error.what()));
        }
    };
    for (const fs::path& file : filesUnder(art / "pictures", ".svg")) add(file, freeStandingJobs);
    for (const fs::path& file : filesUnder(art / "sheets", ".svg")) add(file, sheetJobs);
    for (const fs::path& file : filesUnder(art / "tables", ".json")) add(file, tableJobs);
    for (const fs::path& file : filesUnder(art / "guns", ".svg")) {
        if (file.parent_path() == art / "guns") add(file, gunJobs);
    }
    // With the waiting jobs last, no thread stands idle while there is other work.
    std::ranges::stable_partition(jobs, [](const Job& job) { return job.needs.empty(); });
    return jobs;
}

}  // namespace kestan2::bake
