#pragma once

#include <fmt/core.h>

#include <cstdlib>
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

}  // namespace kestan2
