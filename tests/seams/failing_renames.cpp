#include "seams/failing_renames.h"

#include <dlfcn.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace kestan2 {
namespace {

// A function of the C library has nowhere else to find what it is to do.
std::mutex failing;
std::string target;
int failure = 0;

int renameUnlessFailing(const char* from, const char* to) {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    {
        const std::lock_guard lock(failing);
        if (failure != 0 && to != nullptr && target == to) {
            errno = failure;
            return -1;
        }
    }
    return real(from, to);
}

}  // namespace

FailingRenames::FailingRenames(const std::filesystem::path& file, int error) {
    const std::lock_guard lock(failing);
    target = file.string();
    failure = error;
}

FailingRenames::~FailingRenames() {
    const std::lock_guard lock(failing);
    failure = 0;
}

}  // namespace kestan2

extern "C" int rename(const char* from, const char* to) {
    return kestan2::renameUnlessFailing(from, to);
}
