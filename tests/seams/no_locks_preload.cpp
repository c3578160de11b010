// Loaded into a program before its libraries, makes the file locks that it takes fail with ENOLCK, as on a
// network home whose lock service has gone. With KESTAN2_NO_LOCK_FILES=1 in its environment it cannot make
// lock files either.

#include <cstdlib>
#include <string_view>

#include "seams/failing_locks.h"

namespace kestan2 {
namespace {

FailingLocks::Kinds fromEnvironment() {
    const char* noLockFiles = std::getenv("KESTAN2_NO_LOCK_FILES");
    const int lockFiles = noLockFiles && std::string_view(noLockFiles) == "1" ? EPERM : 0;
    return {
        .flock = ENOLCK, .openFile = ENOLCK, .process = ENOLCK, .links = lockFiles, .newFiles = lockFiles};
}

// It lasts as long as the program that it is loaded into.
const FailingLocks failing(fromEnvironment());

}  // namespace
}  // namespace kestan2
