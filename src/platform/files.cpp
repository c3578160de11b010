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

// What a draft's name adds to the file's: mkstemps puts six letters or digits in place of the X's, and the
// ending tells it from any file that the player may keep beside.
constexpr std::string_view draftTemplate = ".XXXXXX.draft";
constexpr std::size_t randomLength = 6;
constexpr std::size_t endingLength = draftTemplate.size() - randomLength - 1;

bool isLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

bool isUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool isLetterOrDigit(char letter) {
    return isLower(letter) || isUpper(letter) || (letter >= '0' && letter <= '9');
}

// Six random letters and digits, as mkstemps makes them.
bool isRandom(std::string_view letters) {
    return letters.size() == randomLength && std::ranges::all_of(letters, isLetterOrDigit);
}

// Earlier drafts had no ending. Of names of that shape, those that could be a word, such as
// "device_id.backup" or "name_key.Before", are the player's.
bool couldBeAWord(std::string_view letters) {
    const std::string_view rest = letters.substr(1);
    return (isLower(letters[0]) || isUpper(letters[0])) &&
           (std::ranges::all_of(rest, isLower) || std::ranges::all_of(letters, isUpper));
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::string draft = file.native() + std::string(draftTemplate);
    const int descriptor = mkstemps(draft.data(), static_cast<int>(endingLength));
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
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with('.')) return false;
    const std::string_view added = name.substr(file.size() + 1);
    const std::string_view ending = draftTemplate.substr(draftTemplate.size() - endingLength);
    if (added.size() == randomLength + endingLength) {
        return added.ends_with(ending) && isRandom(added.substr(0, randomLength));
    }
    return isRandom(added) && !couldBeAWord(added);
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
