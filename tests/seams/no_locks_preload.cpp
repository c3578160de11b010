// Loaded into a program before its libraries, makes the file locks that it takes fail with ENOLCK, as on a
// network home whose lock service has gone. With KESTAN2_NO_LOCK_FILES=1 in its environment it cannot make
// lock files either. With KESTAN2_LOCKS_KEPT_ALONE=1 its locks are taken instead, and keep nobody out, as on
// a network folder whose locks each computer keeps to itself.

#include <cstdlib>
#include <string_view>

#include "seams/failing_locks.h"

namespace kestan2 {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && std::string_view(value) == "1";
}

FailingLocks::Kinds fromEnvironment() {
    const int lockFiles = isSet("KESTAN2_NO_LOCK_FILES") ? EPERM : 0;
    if (isSet("KESTAN2_LOCKS_KEPT_ALONE"))
        return {.links = lockFiles, .newFiles = lockFiles, .keptAlone = true};
    return {
        .flock = ENOLCK, .openFile = ENOLCK, .process = ENOLCK, .links = lockFiles, .newFiles = lockFiles};
}

// It lasts as long as the program that it is loaded into.
const FailingLocks failing(fromEnvironment());

}  // namespace
}  // namespace kestan2
