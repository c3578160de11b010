#pragma once

#include "engine/network.h"
#include "store/db.h"

namespace kestan2 {

// Adds the server's copy of a player's state to the store, and settles the first start. Entries that make no
// sense are skipped. False, with nothing written, when the answer is no such copy or the store fails.
bool restore(Db& db, const HttpResponse& answer);

}  // namespace kestan2
