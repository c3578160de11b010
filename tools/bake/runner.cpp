#include "bake/runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "bake/digest.h"
#include "bake/files.h"

namespace kestan2::bake {
namespace {

namespace fs = std::filesystem;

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

// The jobs that are asked for, or needed by one that is, and out of date.
std::vector<const Job*> dueJobs(const std::vector<Job>& jobs, const RunOptions& options) {
    std::vector<const Job*> due;
    std::unordered_set<std::string_view> needed;
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        if (job->name.find(options.only) == std::string::npos && !needed.contains(job->name)) continue;
        needed.insert(job->needs.begin(), job->needs.end());
        if (!isUpToDate(*job, stampOf(*job, options.assets))) due.push_back(&*job);
    }
    std::ranges::reverse(due);
    return due;
}

// Lets a job wait for those that it needs. Jobs start in list order, so these are already under way.
class Outcomes {
public:
    explicit Outcomes(const std::vector<const Job*>& due) {
        for (const Job* job : due) outcomes_.try_emplace(job->name);
    }

    void settle(const Job& job, bool succeeded) { outcomes_.at(job.name).promise.set_value(succeeded); }

    void awaitNeedsOf(const Job& job) const {
        for (const std::string& name : job.needs) {
            const auto outcome = outcomes_.find(name);
            if (outcome == outcomes_.end()) continue;
            if (!std::shared_future(outcome->second.succeeded).get()) {
                throw std::runtime_error("needs " + name);
            }
        }
    }

private:
    struct Outcome {
        std::promise<bool> promise;
        std::shared_future<bool> succeeded = promise.get_future();
    };
    std::unordered_map<std::string_view, Outcome> outcomes_;
};

// Returns what went wrong, if anything did.
std::optional<std::string> bake(const Job& job, const fs::path& stamp, const Outcomes& outcomes) {
    try {
        // A job that stops midway leaves a mix of old and new outputs, which no stamp may vouch for.
        fs::remove(stamp);
        outcomes.awaitNeedsOf(job);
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
    const std::vector<const Job*> due = dueJobs(jobs, options);
    Outcomes outcomes(due);

    RunReport report;
    std::mutex reporting;
    std::atomic<std::size_t> next = 0;
    std::size_t finished = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < due.size(); index = next++) {
            const Job& job = *due[index];
            const auto error = bake(job, stampOf(job, options.assets), outcomes);
            outcomes.settle(job, !error);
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
