#pragma once

#include "engine/network.h"
#include "store/db.h"

namespace kestan2 {

enum class RestoreOutcome {
    restored,
    // No answer came, or one that is no copy.
    noAnswer,
    // The copy is larger than any answer that the game takes.
    tooLarge,
    // A copy came, but a balance in it is no number that a balance can hold.
    unreadable,
    // The store could not keep it.
    notStored,
};

// Adds the server's copy of a player's state to the store, and settles the first start. Entries that make no
// sense are skipped. Unless it is restored, nothing is written.
RestoreOutcome restore(Db& db, const HttpResponse& answer);

}  // namespace kestan2
