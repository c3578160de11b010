#include "seams/failing_locks.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <string>

namespace kestan2 {
namespace {

// A function of the C library has nowhere else to find what it is to do.
std::atomic<int> flockError = 0;
std::atomic<int> openFileError = 0;
std::atomic<int> processError = 0;
std::atomic<int> linkError = 0;
std::atomic<int> newFileError = 0;
std::atomic<bool> keptAlone = false;
// Set only while no lock is failing, so that a function that reads it sees it whole.
char below[PATH_MAX] = "";

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool isBelow(const char* path) {
    const std::size_t length = std::strlen(below);
    return length == 0 ||
           (std::strncmp(path, below, length) == 0 && (path[length] == '/' || path[length] == 0));
}

// Whether the path, made absolute with its folder's links resolved as the folder below was, lies below it.
bool pathIsBelow(const char* path) {
    if (below[0] == 0) return true;
    std::string folder = path, name;
    if (const auto slash = folder.rfind('/'); slash != std::string::npos) {
        name = folder.substr(slash);
        folder.resize(slash == 0 ? 1 : slash);
    } else {
        name = "/" + folder;
        folder = ".";
    }
    char resolved[PATH_MAX];
    return realpath(folder.c_str(), resolved) && isBelow((std::string(resolved) + name).c_str());
}

bool descriptorIsBelow(int descriptor) {
    if (below[0] == 0) return true;
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
    if (length < 0) return false;
    path[length] = 0;
    return isBelow(path);
}

int failWith(int error) {
    errno = error;
    return -1;
}

// Runs `command` unless it takes a lock of a kind that is to fail, or that is kept by nobody.
int fcntlUnlessFailing(int (*to)(int, int, ...), int descriptor, int command, void* argument) {
    int error = 0;
    const bool asks = command == F_OFD_GETLK || command == F_GETLK;
    if (command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK) error = openFileError;
    if (command == F_SETLK || command == F_SETLKW || command == F_GETLK) error = processError;
    const bool locks = asks || command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_SETLK ||
                       command == F_SETLKW;
    if ((error == 0 && !(keptAlone && locks)) || !descriptorIsBelow(descriptor)) {
        return to(descriptor, command, argument);
    }
    if (error != 0) return failWith(error);
    if (asks) static_cast<struct flock*>(argument)->l_type = F_UNLCK;
    return 0;
}

}  // namespace

FailingLocks::FailingLocks(Kinds kinds) {
    const std::string folder =
        kinds.below.empty() ? "" : std::filesystem::weakly_canonical(kinds.below).string();
    std::strncpy(below, folder.c_str(), sizeof below - 1);
    flockError = kinds.flock;
    openFileError = kinds.openFile;
    processError = kinds.process;
    linkError = kinds.links;
    newFileError = kinds.newFiles;
    keptAlone = kinds.keptAlone;
}

FailingLocks::~FailingLocks() {
    flockError = 0;
    openFileError = 0;
    processError = 0;
    linkError = 0;
    newFileError = 0;
    keptAlone = false;
    below[0] = 0;
}

}  // namespace kestan2

extern "C" {

int flock(int descriptor, int operation) {
    static const auto to = kestan2::real<int(int, int)>("flock");
    if ((kestan2::flockError != 0 || kestan2::keptAlone) && kestan2::descriptorIsBelow(descriptor)) {
        return kestan2::flockError != 0 ? kestan2::failWith(kestan2::flockError) : 0;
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

int symlink(const char* target, const char* path) {
    static const auto to = kestan2::real<int(const char*, const char*)>("symlink");
    if (kestan2::linkError != 0 && kestan2::pathIsBelow(path)) {
        return kestan2::failWith(kestan2::linkError);
    }
    return to(target, path);
}

// Only a file that must not be there yet is made in one step, so only such an opening fails.
int openat(int folder, const char* path, int flags, ...) {
    static const auto to = kestan2::real<int(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    if (kestan2::newFileError != 0 && (flags & O_CREAT) && (flags & O_EXCL) && folder == AT_FDCWD &&
        kestan2::pathIsBelow(path)) {
        return kestan2::failWith(kestan2::newFileError);
    }
    return to(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

}  // extern "C"
