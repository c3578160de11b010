#pragma once

namespace kestan2::platform {

// Puts the calling thread ahead of all ordinary work on the machine, and gives true. Only the sound output
// runs so: a thread in real time that stalls, or that works without pause, keeps all other work off its core,
// the player's desktop included. Where the system refuses, the thread keeps the policy and priority that it
// has, and it gives false. Either way the threads that it starts later are ordinary ones at the usual
// priority.
bool runInRealTime();

// Makes the calling thread an ordinary one, at a high priority among them where the system allows it, and
// gives whether it does; the threads that it starts later are ordinary ones at the usual priority.
bool runAhead();

}  // namespace kestan2::platform
