#pragma once

#include <filesystem>
#include <memory>
#include <optional>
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

// Who holds a lock that the game asked for.
struct LockHolder {
    // Another copy of the game.
    bool isGame = false;
    // The program that holds it, when the system tells and it is not the game: its name and process id.
    std::string program;
    int process = 0;
    // The name of another computer whose copy of the game made `lockFile`, which is to be deleted if that
    // computer no longer plays.
    std::string computer;
    // The lock file found there, of another computer's copy, or of nobody that the game can tell.
    std::filesystem::path lockFile;
};

// A directory or file that the game cannot use. The message is one line and names it.
class DirectoryError : public std::runtime_error {
public:
    DirectoryError(std::filesystem::path directory, std::error_code error, const std::string& reason = {});
    // Another process holds it locked.
    DirectoryError(std::filesystem::path directory, const LockHolder& holder);

    const std::filesystem::path& directory() const { return directory_; }
    // `std::errc::resource_unavailable_try_again` when another process holds it locked.
    std::error_code error() const { return error_; }
    // Who holds it locked, as the lock found. An error made without one stands for another copy of the game.
    const std::optional<LockHolder>& holder() const { return holder_; }

private:
    std::filesystem::path directory_;
    std::error_code error_;
    std::optional<LockHolder> holder_;
};

// Makes the documents directory if need be. Throws DirectoryError when that fails or the directory cannot be
// written, and std::runtime_error when the assets are nowhere to be found.
Directories findDirectories(const std::filesystem::path& dataDirOrEmpty);
// Makes the temporary directory if need be. Throws DirectoryError.
void makeTemporaryDirectory(const Directories& directories);

// The baked pictures and sounds. Throws std::runtime_error when they are nowhere to be found.
std::filesystem::path findResources();

// A file that keeps who the player is, which the game can neither use as it stands nor replace without making
// the player someone else. Nothing has been changed.
class IdentityFileError : public std::runtime_error {
public:
    enum class Cause {
        link,
        folder,
        // A pipe, a socket or a device.
        notAFile,
        unreadable,
        // It holds something other than what the game keeps there.
        damaged,
        // A new one could not be kept there.
        unkept,
    };

    IdentityFileError(std::filesystem::path file, Cause cause, std::error_code error = {});

    const std::filesystem::path& file() const { return file_; }
    Cause cause() const { return cause_; }
    // What the system said, when it said anything.
    std::error_code error() const { return error_; }

private:
    std::filesystem::path file_;
    Cause cause_;
    std::error_code error_;
};

// The identifier is `chosenId`, or else the one kept in `documents`, or a new one that `keepDeviceId` is to
// keep there; the name key likewise. Throws IdentityFileError when what is kept cannot be read.
Device describeDevice(const std::filesystem::path& documents, const std::string& chosenId = {});
// Each gives true when it has made the file. Throws IdentityFileError when it cannot keep it, and then the
// file is as it was.
bool keepDeviceId(const std::filesystem::path& documents, const Device& device);
// The name key is kept whatever identifier the player chooses, so that the public name stays the same.
bool keepNameKey(const std::filesystem::path& documents, const Device& device);

// The language of the user's locale, such as "ja", or "" when it names none.
std::string localeLanguage();

}  // namespace kestan2
