#pragma once

#include <filesystem>
#include <memory>

#include "engine/calendar.h"
#include "engine/directories.h"
#include "engine/phone.h"

namespace kestan2 {

// A desktop has no motor, status bar, leaderboard, web popup, mail popup or social network. Web and store
// links go to the user's browser.
std::unique_ptr<Phone> openPhone();

std::unique_ptr<Calendar> openCalendar();

// Makes the documents and temporary directories if need be. Throws std::runtime_error when that fails or the
// assets are nowhere to be found.
Directories findDirectories(const std::filesystem::path& dataDirOrEmpty);

// The identifier is made at the first call, and kept in `documents`.
Device describeDevice(const std::filesystem::path& documents);

}  // namespace kestan2
