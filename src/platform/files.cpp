#include "platform/files.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/log.h"

namespace kestan2::platform {
namespace {

// What a draft's name adds to the file's: mkstemp puts six letters or digits in place of the X's.
constexpr std::string_view draftTemplate = ".XXXXXX";

bool isLetterOrDigit(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9');
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::string draft = file.native() + std::string(draftTemplate);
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

bool isDraftOf(std::string_view name, std::string_view file) {
    if (name.size() != file.size() + draftTemplate.size() || !name.starts_with(file)) return false;
    const std::string_view added = name.substr(file.size());
    return added[0] == '.' && std::ranges::all_of(added.substr(1), isLetterOrDigit);
}

void removeDrafts(const std::filesystem::path& folder,
                  const std::function<bool(std::string_view name)>& isDraft) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        struct stat found {};
        if (!isDraft(name) || ::lstat(entry->path().c_str(), &found) != 0 || !S_ISREG(found.st_mode))
            continue;
        // Unlinking never takes a folder, and takes a link that has come in its place in the meantime rather
        // than what it leads to.
        if (::unlink(entry->path().c_str()) == 0) logLine(fmt::format("Removed {}, left half written", name));
    }
}

}  // namespace kestan2::platform
