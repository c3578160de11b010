#include "seams/pipes.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace kestan2 {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A function of the C library has nowhere else to find what it is to do.
std::mutex swapping;
std::string swapped;
int passingOver = 0;
std::atomic<bool> armed = false;
// Whether a pipe takes the file's place, or nothing.
bool piped = true;
std::atomic<bool> made = false;

using Open = int(const char*, int, ...);
using Fopen = FILE*(const char*, const char*);

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// The mode comes only with a flag that makes the file.
mode_t modeOf(int flags, va_list arguments) {
    const bool makes = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return makes ? va_arg(arguments, mode_t) : 0;
}

void swapIfDue(const char* path) {
    if (!armed || path == nullptr) return;
    const std::lock_guard lock(swapping);
    if (!armed || swapped != path) return;
    if (passingOver-- > 0) return;
    armed = false;
    const bool taken = ::unlink(path) == 0;
    made = piped ? ::mkfifo(path, 0600) == 0 : taken;
}

void arm(const std::filesystem::path& file, int passing, bool pipe) {
    const std::lock_guard lock(swapping);
    swapped = file.string();
    passingOver = passing;
    piped = pipe;
    made = false;
    armed = true;
}

}  // namespace

SwappedOnOpen::SwappedOnOpen(const std::filesystem::path& file, Becomes becomes, int passing) {
    arm(file, passing, becomes == Becomes::pipe);
}

SwappedOnOpen::~SwappedOnOpen() {
    armed = false;
}

bool SwappedOnOpen::happened() const {
    return made;
}

Unsticking::Unsticking(const std::filesystem::path& pipe)
    : thread_([this, folder = pipe.parent_path()] {
          // A reader waits for a writer to come, and a writer for a reader, which is then to take all that
          // is written.
          std::map<std::filesystem::path, int> readers;
          for (const auto after = SteadyClock::now() + std::chrono::seconds(3); !done_;
               std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
              if (SteadyClock::now() < after) continue;
              std::error_code error;
              for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
                  if (!std::filesystem::is_fifo(entry.path(), error)) continue;
                  const char* path = entry.path().c_str();
                  if (const int writer = ::open(path, O_WRONLY | O_NONBLOCK); writer >= 0) ::close(writer);
                  int& reader = readers.try_emplace(entry.path(), -1).first->second;
                  if (reader < 0) reader = ::open(path, O_RDONLY | O_NONBLOCK);
                  for (char drained[4096]; reader >= 0 && ::read(reader, drained, sizeof drained) > 0;) {
                  }
              }
          }
          for (const auto& [path, reader] : readers) {
              if (reader >= 0) ::close(reader);
          }
      }) {}

Unsticking::~Unsticking() {
    done_ = true;
    thread_.join();
}

}  // namespace kestan2

extern "C" {

int open(const char* path, int flags, ...) {
    static const auto to = kestan2::real<kestan2::Open>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = kestan2::modeOf(flags, arguments);
    va_end(arguments);
    kestan2::swapIfDue(path);
    return to(path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
    static const auto to = kestan2::real<kestan2::Fopen>("fopen");
    kestan2::swapIfDue(path);
    return to(path, mode);
}

// A 64-bit C library has one of each, under both names.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
FILE* fopen64(const char* path, const char* mode) __attribute__((alias("fopen")));

}  // extern "C"
