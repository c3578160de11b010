#include "interruption/faulty_disk.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace kestan2 {
namespace {

using enum DiskFault::Kind;

// SQLite's hook takes a bare function, so what it needs cannot be handed to it.
DiskFault fault;
int writes = 0;

ssize_t faultyWrite(int file, const void* bytes, std::size_t length, off_t offset) {
    const int index = writes++;
    if (index < fault.at || fault.kind == none || fault.kind == sizeLimit) {
        return pwrite(file, bytes, length, offset);
    }
    if (fault.kind != noSpace) {
        const std::size_t done = fault.kind == killedBefore   ? 0
                                 : fault.kind == killedWithin ? length / 2
                                                              : length;
        if (pwrite(file, bytes, done, offset) >= 0) std::raise(SIGKILL);
    }
    errno = ENOSPC;
    return -1;
}

}  // namespace

void inflict(const DiskFault& given) {
    fault = given;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"}) {
        system->xSetSystemCall(system, call, reinterpret_cast<sqlite3_syscall_ptr>(faultyWrite));
    }
    if (fault.kind != sizeLimit) return;
    const rlimit limit{static_cast<rlim_t>(fault.at), static_cast<rlim_t>(fault.at)};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

int writesSinceInflicted() {
    return writes;
}

}  // namespace kestan2
