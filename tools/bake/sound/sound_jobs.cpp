#include "bake/sound/sound_jobs.h"

#include <map>
#include <set>

#include "bake/files.h"
#include "bake/sound/fields.h"
#include "bake/sound/recipe.h"
#include "bake/sound/score.h"
#include "bake/sound/sound_file.h"

namespace kestan2::bake {
namespace {

namespace fs = std::filesystem;
using sound::Json;

// Raise this when a change to the synthesiser changes what it makes of the same recipes.
constexpr int revision = 3;

// Says where an error arose.
auto blaming(const std::string& source, auto work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(source + ": " + error.what());
    }
}

Json readJson(const fs::path& file) {
    return blaming(file.string(), [&] { return Json::parse(readFile(file)); });
}

// A file's tables, laid over those of the file that it extends.
Json readBook(const fs::path& file, std::set<fs::path> extending = {}) {
    if (!extending.insert(file).second) throw std::runtime_error(file.string() + " extends itself");
    const Json own = readJson(file);
    const std::string base = own.value("extends", "");
    Json book =
        base.empty() ? Json::object() : readBook((file.parent_path() / base).lexically_normal(), extending);
    for (const auto& table : own.items()) {
        if (table.value().is_object()) book[table.key()].update(table.value());
    }
    return book;
}

Job jobFor(const fs::path& file, const Json& book) {
    return {.name = "sound " + file.stem().string(), .inputs = std::to_string(revision) + book.dump()};
}

// Every sound of the book in both formats. `folderFor` gives the folder of a format.
Job effectsJob(const fs::path& file, const Json& book, auto folderFor) {
    Job job = jobFor(file, book);
    std::map<std::string, std::vector<fs::path>> outputs;
    for (const auto& recipe : book.at("sounds").items()) {
        for (const std::string format : {"ogg", "caf"}) {
            job.outputs.push_back(folderFor(format) / (recipe.key() + "." + format));
            outputs[recipe.key()].push_back(job.outputs.back());
        }
    }
    job.run = [file, book, outputs] {
        for (const auto& [name, paths] : outputs) {
            const std::array mono{blaming(file.string() + ", " + name,
                                          [&, &name = name] { return sound::renderSound(book, name); })};
            for (const fs::path& path : paths) sound::writeSoundFile(path, mono);
        }
    };
    return job;
}

Job gunJob(const fs::path& file, const fs::path& recipes, const fs::path& assets) {
    Json voice = readJson(file);
    const std::string action = blaming(file.string(), [&] { return voice.at("action").get<std::string>(); });
    voice.erase("action");
    voice["id"] = file.stem().string();
    Json book = readBook(recipes / "actions" / (action + ".json"));
    book["voice"] = voice;
    return effectsJob(
        file, book, [&](const std::string& format) { return assets / "guns_sounds" / format / file.stem(); });
}

Job musicJob(const fs::path& file, const fs::path& assets) {
    const Json book = readBook(file);
    const fs::path output = assets / "shared/music" / file.filename().replace_extension(".mp3");
    Job job = jobFor(file, book);
    job.outputs = {output};
    job.run = [file, book, output] {
        sound::writeSoundFile(output, blaming(file.string(), [&] { return sound::renderScore(book); }));
    };
    return job;
}

}  // namespace

std::vector<Job> soundJobs(const fs::path& sources, const fs::path& assets) {
    const fs::path recipes = sources / "sounds";
    const fs::path shared = recipes / "shared.json";
    std::vector<Job> jobs;
    for (const fs::path& file : filesUnder(recipes / "music", ".json")) {
        jobs.push_back(musicJob(file, assets));
    }
    jobs.push_back(
        effectsJob(shared, readBook(shared), [&](const auto&) { return assets / "shared/sounds"; }));
    for (const fs::path& file : filesUnder(recipes / "voices", ".json")) {
        jobs.push_back(gunJob(file, recipes, assets));
    }
    return jobs;
}

}  // namespace kestan2::bake
