#include "seams/failing_locks.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cstdarg>

namespace kestan2 {
namespace {

// A function of the C library has nowhere else to find what it is to do.
std::atomic<int> flockError = 0;
std::atomic<int> openFileError = 0;
std::atomic<int> processError = 0;

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Runs `command` unless it takes a lock of a kind that is to fail.
int fcntlUnlessFailing(int (*to)(int, int, ...), int descriptor, int command, void* argument) {
    int error = 0;
    if (command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK) error = openFileError;
    if (command == F_SETLK || command == F_SETLKW || command == F_GETLK) error = processError;
    if (error == 0) return to(descriptor, command, argument);
    errno = error;
    return -1;
}

}  // namespace

FailingLocks::FailingLocks(Kinds kinds) {
    flockError = kinds.flock;
    openFileError = kinds.openFile;
    processError = kinds.process;
}

FailingLocks::~FailingLocks() {
    flockError = 0;
    openFileError = 0;
    processError = 0;
}

}  // namespace kestan2

extern "C" {

int flock(int descriptor, int operation) {
    static const auto to = kestan2::real<int(int, int)>("flock");
    if (kestan2::flockError != 0) {
        errno = kestan2::flockError;
        return -1;
    }
    return to(descriptor, operation);
}

// The argument of every command is an integer or a pointer, which are passed alike, as the C library itself
// takes them.
int fcntl(int descriptor, int command, ...) {
    static const auto to = kestan2::real<int(int, int, ...)>("fcntl");
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return kestan2::fcntlUnlessFailing(to, descriptor, command, argument);
}

// SQLite, built for large files, calls it by this name, which on a 64-bit system is the same function.
int fcntl64(int descriptor, int command, ...) __attribute__((alias("fcntl")));

}  // extern "C"
