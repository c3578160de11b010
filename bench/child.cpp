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

Figures runChild(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    const TemporaryFolder scratch;
    const auto output = scratch / "figures", log = scratch / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);

    Figures figures{{"startedAt", wallTime()}};
    pid_t child = 0;
    int status = posix_spawn(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0) {
        std::string said;
        std::getline(std::ifstream(log), said, '\0');
        throw std::runtime_error(command[0] + " failed\n" + said);
    }

    std::ifstream lines(output);
    for (std::string name; lines >> name;) lines >> figures[name];
    return figures;
}

}  // namespace kestan2::bench
