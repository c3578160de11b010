#include "platform/desktop.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/files.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;

// In hexadecimal digits, as the identifier and the name key are kept.
constexpr std::size_t deviceIdLength = 32;
// The most that a file holding one can have: its digits, the end of the line, and a little room for the
// spaces that an editor may leave around them.
constexpr std::size_t longestKept = deviceIdLength + 16;

class SystemCalendar final : public Calendar {
public:
    std::int64_t secondsSinceEpoch() const override { return std::time(nullptr); }

    std::chrono::local_seconds localTime() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
    }
};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path defaultDocuments() {
    if (const fs::path data = environment("XDG_DATA_HOME"); data.is_absolute()) return data / "kestan2";
    if (const fs::path home = environment("HOME"); !home.empty()) return home / ".local/share/kestan2";
    throw std::runtime_error("there is no home directory to save in: give --data-dir");
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

void makeWritableDirectory(const fs::path& directory) {
    std::error_code error;
    if (fs::create_directories(directory, error)) fs::permissions(directory, fs::perms::owner_all, error);
    // A file in the way reads as a directory that exists.
    if (!error && !fs::is_directory(directory, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (!error && access(directory.c_str(), W_OK | X_OK) != 0) error = lastError();
    if (error) throw DirectoryError(directory, error);
}

struct Locale {
    std::string language;
    std::string country;
};

// A locale reads language[_COUNTRY][.encoding][@variant]; "C" and "POSIX" name no language.
Locale readLocale() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty()) locale = environment(name);
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t bar = locale.find('_');
    const std::string language = locale.substr(0, bar);
    if (language.empty() ||
        !std::ranges::all_of(language, [](unsigned char letter) { return std::islower(letter); }))
        return {};
    return {language, bar == std::string::npos ? "" : locale.substr(bar + 1)};
}

using IdentityCause = IdentityFileError::Cause;

std::string reasonOf(IdentityCause cause, std::error_code error) {
    switch (cause) {
    case IdentityCause::link: return "it is a link";
    case IdentityCause::folder: return "it is a folder";
    case IdentityCause::notAFile: return "it is not a plain file";
    case IdentityCause::unreadable: return "cannot read it: " + error.message();
    case IdentityCause::damaged: return "it does not hold an identifier";
    case IdentityCause::unkept: return "cannot keep it: " + error.message();
    }
    return "";
}

// What is kept in `file`, or nothing when there is no such file. Whatever else stands there is left alone,
// since a new identity in its place would make the player someone else.
std::optional<std::string> keptHex(const fs::path& file) {
    OwnFile kept(file);
    switch (kept.kind()) {
    case FileKind::missing: return std::nullopt;
    case FileKind::link: throw IdentityFileError(file, IdentityCause::link);
    case FileKind::folder: throw IdentityFileError(file, IdentityCause::folder);
    case FileKind::other: throw IdentityFileError(file, IdentityCause::notAFile);
    case FileKind::plain: break;
    }
    // Read no further than an identifier can reach, so that whatever is longer is told at once.
    const std::optional<std::string> contents = kept.read(0, longestKept + 1);
    if (!contents) throw IdentityFileError(file, IdentityCause::unreadable, kept.error());
    std::istringstream words(*contents);
    std::string hex, more;
    words >> hex;
    if (contents->size() > longestKept || words >> more || hex.size() != deviceIdLength ||
        !std::ranges::all_of(hex, [](unsigned char digit) { return std::isxdigit(digit); })) {
        throw IdentityFileError(file, IdentityCause::damaged);
    }
    if (const std::error_code error = kept.keepPrivate()) {
        logLine(fmt::format("cannot keep {} private: {}", file.string(), error.message()));
    }
    return hex;
}

// What is kept in `file`, or else a new random one.
std::string keptOrNewHex(const fs::path& file) {
    std::string hex = keptHex(file).value_or("");
    for (std::random_device random; hex.size() < deviceIdLength;) hex += fmt::format("{:08x}", random());
    return hex;
}

bool keepHex(const fs::path& file, const std::string& hex) {
    if (keptHex(file) == hex) return false;
    if (!platform::replaceFile(file, hex + "\n"))
        throw IdentityFileError(file, IdentityCause::unkept, lastError());
    return true;
}

}  // namespace

DirectoryError::DirectoryError(fs::path directory, std::error_code error, const std::string& reason)
    : std::runtime_error(
          fmt::format("cannot use {}: {}", directory.string(), reason.empty() ? error.message() : reason)),
      directory_(std::move(directory)),
      error_(error) {}

DirectoryError::DirectoryError(fs::path directory, const LockHolder& holder)
    : DirectoryError(std::move(directory), std::make_error_code(std::errc::resource_unavailable_try_again),
                     holder.isGame ? "another copy of KESTAN2 is using it"
                     : !holder.computer.empty()
                         ? fmt::format("KESTAN2 on the computer {} is using it; if that computer no longer "
                                       "plays, delete {}",
                                       holder.computer, holder.lockFile.string())
                     : holder.program.empty()
                         ? "another program has it locked"
                         : fmt::format("{} (process {}) has it locked", holder.program, holder.process)) {
    holder_ = holder;
}

fs::path findResources() {
    std::error_code error;
    const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& place :
         {beside / "assets", beside.parent_path() / "share/kestan2/assets", fs::path(KESTAN2_ASSETS)}) {
        if (fs::is_directory(place, error)) return place;
    }
    throw std::runtime_error(
        fmt::format("cannot find the pictures and sounds in {}", (beside / "assets").string()));
}

std::unique_ptr<Calendar> openCalendar() {
    return std::make_unique<SystemCalendar>();
}

Directories findDirectories(const fs::path& dataDirOrEmpty) {
    const fs::path documents = fs::absolute(dataDirOrEmpty.empty() ? defaultDocuments() : dataDirOrEmpty);
    Directories directories{
        .resources = findResources(), .documents = documents, .temporary = documents / "kestan2-tmp"};
    makeWritableDirectory(directories.documents);
    return directories;
}

void makeTemporaryDirectory(const Directories& directories) {
    makeWritableDirectory(directories.temporary);
}

IdentityFileError::IdentityFileError(fs::path file, Cause cause, std::error_code error)
    : std::runtime_error(fmt::format("cannot use {}: {}", file.string(), reasonOf(cause, error))),
      file_(std::move(file)),
      cause_(cause),
      error_(error) {}

Device describeDevice(const fs::path& documents, const std::string& chosenId) {
    const Locale locale = readLocale();
    Device device{.id = chosenId.empty() ? keptOrNewHex(documents / "device_id") : chosenId,
                  .nameKey = keptOrNewHex(documents / "name_key")};
    if (!locale.language.empty()) {
        device.language = locale.language;
        device.country = locale.country;
    }
    return device;
}

bool keepDeviceId(const fs::path& documents, const Device& device) {
    return keepHex(documents / "device_id", device.id);
}

bool keepNameKey(const fs::path& documents, const Device& device) {
    return keepHex(documents / "name_key", device.nameKey);
}

std::string localeLanguage() {
    return readLocale().language;
}

}  // namespace kestan2
