#include "bake/runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "bake/files.h"

namespace kestan2::bake {
namespace {

namespace fs = std::filesystem;

// FNV-1a, which unlike std::hash is the same with every compiler.
std::string digest(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

fs::path stampOf(const Job& job, const fs::path& assets) {
    return assets / ".stamps" / digest(job.name);
}

bool isUpToDate(const Job& job, const fs::path& stamp) {
    const auto exists = [](const fs::path& file) { return fs::exists(file); };
    return exists(stamp) && readFile(stamp) == digest(job.inputs) && std::ranges::all_of(job.outputs, exists);
}

void rejectClashes(const std::vector<Job>& jobs) {
    std::unordered_set<std::string_view> names;
    std::unordered_map<std::string, const Job*> writers;
    for (const Job& job : jobs) {
        if (!names.insert(job.name).second) throw std::runtime_error("two sources make " + job.name);
        for (const fs::path& output : job.outputs) {
            const auto [writer, isFirst] = writers.emplace(output.string(), &job);
            if (isFirst) continue;
            throw std::runtime_error(
                fmt::format("{} and {} both write {}", writer->second->name, job.name, output.string()));
        }
    }
}

// Returns what went wrong, if anything did.
std::optional<std::string> bake(const Job& job, const fs::path& stamp) {
    try {
        // A job that stops midway leaves a mix of old and new outputs, which no stamp may vouch for.
        fs::remove(stamp);
        for (const fs::path& output : job.outputs) fs::create_directories(output.parent_path());
        job.run();
        for (const fs::path& output : job.outputs) {
            if (!fs::exists(output)) throw std::runtime_error("did not write " + output.string());
        }
        fs::create_directories(stamp.parent_path());
        writeFile(stamp, digest(job.inputs));
        return std::nullopt;
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", job.name, error.what());
    }
}

}  // namespace

RunReport runJobs(const std::vector<Job>& jobs, const RunOptions& options, std::ostream& progress) {
    rejectClashes(jobs);
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (job.name.find(options.only) == std::string::npos) continue;
        if (!isUpToDate(job, stampOf(job, options.assets))) due.push_back(&job);
    }

    RunReport report;
    std::mutex reporting;
    std::atomic<std::size_t> next = 0;
    std::size_t finished = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < due.size(); index = next++) {
            const Job& job = *due[index];
            const auto error = bake(job, stampOf(job, options.assets));
            const std::lock_guard lock(reporting);
            if (error) {
                report.errors.push_back(*error);
            } else {
                ++report.baked;
            }
            progress << fmt::format("[{}/{}] {}{}", ++finished, due.size(), job.name, error ? " FAILED" : "")
                     << std::endl;
        }
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned thread = 1; thread < options.threads; ++thread) workers.emplace_back(work);
        work();
    }
    return report;
}

}  // namespace kestan2::bake
