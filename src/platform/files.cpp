#include "platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kestan2::platform {

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::string draft = file.native() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool written =
        write(descriptor, contents.data(), contents.size()) == std::ssize(contents) && fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace kestan2::platform
