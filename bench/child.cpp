#include "bench/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "bench/gauges.h"
#include "support/temporary_folder.h"

namespace kestan2::bench {
namespace {

namespace fs = std::filesystem;

// Runs a program, found on the path when it is a bare name, with its output and errors written to files.
// Throws, with the end of its errors, when it fails.
void run(std::vector<std::string> command, const fs::path& output, const fs::path& log) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    pid_t child = 0;
    int status = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0) {
        std::string said;
        std::getline(std::ifstream(log), said, '\0');
        constexpr std::size_t shown = 4000;
        if (said.size() > shown) said.erase(0, said.size() - shown);
        throw std::runtime_error(command[0] + " failed\n" + said);
    }
}

}  // namespace

Figures runChild(std::vector<std::string> command) {
    const TemporaryFolder scratch;
    const auto output = scratch / "figures";
    Figures figures{{"startedAt", wallTime()}};
    run(std::move(command), output, scratch / "log");

    std::ifstream lines(output);
    for (std::string name; lines >> name;) lines >> figures[name];
    return figures;
}

double timeCommand(std::vector<std::string> command) {
    const TemporaryFolder scratch;
    const double start = wallTime();
    // Both go to one file, so that a failure shows them in their order.
    run(std::move(command), scratch / "log", scratch / "log");
    return wallTime() - start;
}

}  // namespace kestan2::bench
