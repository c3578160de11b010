#include "platform/cache.h"

#include <fmt/core.h>
#include <sys/stat.h>

namespace kestan2::platform {

std::optional<std::string> versionKey(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // File times are coarse; the inode tells a file that was replaced within one tick.
    return fmt::format("{} {}.{} {} {}", status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
                       status.st_size, file.native());
}

}  // namespace kestan2::platform
