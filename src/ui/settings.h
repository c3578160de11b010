#pragma once

#include "online/addresses.h"

namespace kestan2 {

// The version of the expansion that this build needs, and its size in bytes.
inline constexpr int verID = 150;
inline constexpr long long verSize = 49215425;

// Switches for whoever builds the game. A release has these values.
struct BuildFlags {
    // The gun images are read from the resources alone, never from the documents directory.
    bool main_file_location = false;
    // On Android, the expansion is downloaded before the title.
    bool main_get_external_updata = true;
    // On Android, gun sounds bypass the native sound pool.
    bool main_check_sound = false;
    // The gun stands alone on its screen, to be photographed.
    bool main_get_capture = false;
    // Short sounds use the plain audio player.
    bool main_force_sound = false;
    // The gun screen has a quick scan and a measuring grid, for placing a new gun's parts.
    bool main_creating_gun = false;
};

// The hidden commands of the title: the numbers of three of its zones, in the order of the taps.
struct TapCodes {
    std::string promotion = "331";
    std::string memoryMonitor = "323";
};

// What is fixed for one run of the game. The player's own choices are the `ConfigRow`.
struct Settings {
    Addresses addresses;
    BuildFlags flags;
    TapCodes tapCodes;
};

}  // namespace kestan2
