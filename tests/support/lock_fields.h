#pragma once

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>

namespace kestan2 {

// The fields of a lock file, as the game writes them: the computer's identifier, the system's run, the
// processes that its maker saw, what its kernel's lock held, the process's start and number, and the
// computer's name.
struct LockFields {
    std::string machine, boot, processes, kept, started;
    int process = 0;
    std::string computer;

    std::string text() const {
        return fmt::format("{}:{}:{}:{}:{}:{}:{}", machine, boot, processes, kept, started, process,
                           computer);
    }
    bool operator==(const LockFields&) const = default;
};

inline LockFields fieldsOf(const std::string& text) {
    LockFields fields;
    std::istringstream read(text);
    std::string process;
    for (std::string* field :
         {&fields.machine, &fields.boot, &fields.processes, &fields.kept, &fields.started, &process}) {
        std::getline(read, *field, ':');
    }
    fields.process = std::atoi(process.c_str());
    std::getline(read, fields.computer);
    return fields;
}

// Sets a lock file's time back, as though its maker had not renewed it for that long. Gives false when it
// cannot.
inline bool leaveFor(const std::filesystem::path& lockFile, std::chrono::seconds age) {
    const timespec then{.tv_sec = std::time(nullptr) - age.count(), .tv_nsec = 0};
    const timespec times[2] = {then, then};
    return utimensat(AT_FDCWD, lockFile.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace kestan2
