#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kestan2::platform {

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::string draft = file.native() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    // A short write says nothing of its own.
    errno = ENOSPC;
    bool kept =
        write(descriptor, contents.data(), contents.size()) == std::ssize(contents) && fsync(descriptor) == 0;
    int error = errno;
    if (close(descriptor) != 0 && kept) {
        kept = false;
        error = errno;
    }
    if (kept && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    if (kept) error = errno;
    std::remove(draft.c_str());
    errno = error;
    return false;
}

}  // namespace kestan2::platform
