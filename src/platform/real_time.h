#pragma once

namespace kestan2::platform {

// The game's threads that run in real time, from the lowest: the sound output never waits for a frame, nor a
// frame for the driver's drawing.
inline constexpr int drawersRank = 0;
inline constexpr int framesRank = 1;
inline constexpr int speakerRank = 2;

// Puts the calling thread ahead of all ordinary work on the machine, `rank` steps above the lowest priority
// that does so, and gives true. The threads that it starts later run so too when `handedOn`, and are ordinary
// ones otherwise. Where the system refuses, nothing changes and it gives false.
bool runInRealTime(int rank, bool handedOn = false);

}  // namespace kestan2::platform
