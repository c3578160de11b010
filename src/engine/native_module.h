#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio.h"
#include "engine/clock.h"

namespace kestan2 {

// A change of state, with its texts, or a step of progress, with its `percent`. A good run ends with "VERIFY"
// at 100; a bad one with a change of state that says what went wrong.
struct DownloadEvent {
    std::string name;
    // "STATE_CHANGED" for a change of state.
    std::string eventName;
    // "DOWNLOAD" or "VERIFY" for progress.
    std::string eventType;
    std::string eventMessage;
    double percent = 0;
};

// What the game needs of Android alone: the expansion that holds the gun images, and a pool of sounds that
// play without delay.
class NativeModule {
public:
    virtual ~NativeModule() = default;

    // Downloads go on, and are reported, for as long as `scope` lives.
    virtual void init(Scope scope, std::function<void(const DownloadEvent&)> listener) = 0;
    // Brings "guns_images/" into `directory` and verifies it. `isMain` tells the whole expansion from a
    // patch.
    virtual void download(int version, bool isMain, long long size,
                          const std::filesystem::path& directory) = 0;

    virtual void startEventSound() = 0;
    // Null when the pool is not open or the file is no sound.
    virtual ClipRef newEventSound(const std::filesystem::path& file) = 0;
    virtual void playEventSound(const ClipRef& handle) = 0;
    // The handles given out so far play no more.
    virtual void releaseEventSound() = 0;
};

}  // namespace kestan2
