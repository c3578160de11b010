#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/calendar.h"
#include "engine/directories.h"
#include "engine/phone.h"

namespace kestan2 {

// A desktop has no motor, status bar, leaderboard, web popup, mail popup or social network. Web and store
// links go to the user's browser.
std::unique_ptr<Phone> openPhone();

std::unique_ptr<Calendar> openCalendar();

// A directory that the game cannot use. The message is one line and names it.
class DirectoryError : public std::runtime_error {
public:
    DirectoryError(std::filesystem::path directory, std::error_code error, const std::string& reason = {});

    const std::filesystem::path& directory() const { return directory_; }
    // `std::errc::resource_unavailable_try_again` when another copy of the game holds it.
    std::error_code error() const { return error_; }

private:
    std::filesystem::path directory_;
    std::error_code error_;
};

// Makes the documents directory if need be. Throws DirectoryError when that fails or the directory cannot be
// written, and std::runtime_error when the assets are nowhere to be found.
Directories findDirectories(const std::filesystem::path& dataDirOrEmpty);
// Makes the temporary directory if need be. Throws DirectoryError.
void makeTemporaryDirectory(const Directories& directories);

// The baked pictures and sounds. Throws std::runtime_error when they are nowhere to be found.
std::filesystem::path findResources();

// Keeps every other copy of the game out of a documents directory for as long as it lives, since two would
// each write back their own older state over the other's. It locks the directory itself, so that it writes
// nothing there, and the kernel lets go when the process ends, however it ends.
class DirectoryLock {
public:
    // Throws DirectoryError when another process holds the directory.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor_ = -1;
};

// The identifier is the one kept in `documents`, or a new one that `keepDeviceId` is to keep there.
Device describeDevice(const std::filesystem::path& documents);
void keepDeviceId(const std::filesystem::path& documents, const Device& device);
// The name key is kept whatever identifier the player chooses, so that the public name stays the same.
void keepNameKey(const std::filesystem::path& documents, const Device& device);

// The language of the user's locale, such as "ja", or "" when it names none.
std::string localeLanguage();

}  // namespace kestan2
