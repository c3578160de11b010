#include "platform/desktop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/log.h"
#include "platform/files.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;

// In hexadecimal digits, as the identifier and the name key are kept.
constexpr std::size_t deviceIdLength = 32;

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

std::string keptHex(const fs::path& file) {
    std::string id;
    std::ifstream(file) >> id;
    if (id.size() == deviceIdLength &&
        std::ranges::all_of(id, [](unsigned char digit) { return std::isxdigit(digit); }))
        return id;
    return "";
}

// What is kept in `file`, or else a new random one.
std::string keptOrNewHex(const fs::path& file) {
    std::string hex = keptHex(file);
    for (std::random_device random; hex.size() < deviceIdLength;) hex += fmt::format("{:08x}", random());
    return hex;
}

void keepHex(const fs::path& file, const std::string& hex) {
    if (keptHex(file) == hex) return;
    if (!platform::replaceFile(file, hex + "\n")) logLine("cannot keep " + file.string());
}

}  // namespace

DirectoryError::DirectoryError(fs::path directory, std::error_code error, const std::string& reason)
    : std::runtime_error(fmt::format("cannot use the directory {}: {}", directory.string(),
                                     reason.empty() ? error.message() : reason)),
      directory_(std::move(directory)),
      error_(error) {}

DirectoryLock::DirectoryLock(const fs::path& directory)
    : descriptor_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw DirectoryError(directory, lastError());
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const std::error_code error = lastError();
    ::close(descriptor_);
    if (error == std::errc::resource_unavailable_try_again) {
        throw DirectoryError(directory, error, "another copy of KESTAN2 is using it");
    }
    // A file system that has no such locks cannot keep a second copy out, but need not keep the first from
    // playing.
    logLine(fmt::format("cannot lock the directory {}: {}", directory.string(), error.message()));
    descriptor_ = -1;
}

DirectoryLock::~DirectoryLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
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

Device describeDevice(const fs::path& documents) {
    const Locale locale = readLocale();
    Device device{.id = keptOrNewHex(documents / "device_id"),
                  .nameKey = keptOrNewHex(documents / "name_key")};
    if (!locale.language.empty()) {
        device.language = locale.language;
        device.country = locale.country;
    }
    return device;
}

void keepDeviceId(const fs::path& documents, const Device& device) {
    keepHex(documents / "device_id", device.id);
}

void keepNameKey(const fs::path& documents, const Device& device) {
    keepHex(documents / "name_key", device.nameKey);
}

std::string localeLanguage() {
    return readLocale().language;
}

}  // namespace kestan2
