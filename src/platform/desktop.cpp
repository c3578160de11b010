#include "platform/desktop.h"

#include <fmt/core.h>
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

void makeWritableDirectory(const fs::path& directory) {
    std::error_code error;
    if (fs::create_directories(directory, error)) fs::permissions(directory, fs::perms::owner_all, error);
    if (!error && access(directory.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(
            fmt::format("cannot use the directory {}: {}", directory.string(), error.message()));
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

// A locale reads language[_COUNTRY][.encoding][@variant]; "C" and "POSIX" name no language.
void readLocale(Device& device) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty()) locale = environment(name);
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t bar = locale.find('_');
    const std::string language = locale.substr(0, bar);
    if (language.empty() ||
        !std::ranges::all_of(language, [](unsigned char letter) { return std::islower(letter); }))
        return;
    device.language = language;
    if (bar != std::string::npos) device.country = locale.substr(bar + 1);
}

std::string keptDeviceId(const fs::path& file) {
    std::string id;
    std::ifstream(file) >> id;
    if (id.size() == deviceIdLength &&
        std::ranges::all_of(id, [](unsigned char digit) { return std::isxdigit(digit); }))
        return id;
    id.clear();
    for (std::random_device random; id.size() < deviceIdLength;) id += fmt::format("{:08x}", random());
    if (!platform::replaceFile(file, id + "\n")) {
        logLine("cannot keep the device identifier in " + file.string());
    }
    return id;
}

}  // namespace

std::unique_ptr<Calendar> openCalendar() {
    return std::make_unique<SystemCalendar>();
}

Directories findDirectories(const fs::path& dataDirOrEmpty) {
    const fs::path documents = fs::absolute(dataDirOrEmpty.empty() ? defaultDocuments() : dataDirOrEmpty);
    Directories directories{
        .resources = findResources(), .documents = documents, .temporary = documents / "kestan2-tmp"};
    makeWritableDirectory(directories.documents);
    makeWritableDirectory(directories.temporary);
    return directories;
}

Device describeDevice(const fs::path& documents) {
    Device device{.id = keptDeviceId(documents / "device_id")};
    readLocale(device);
    return device;
}

}  // namespace kestan2
