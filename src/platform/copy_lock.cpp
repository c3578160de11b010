#include "platform/copy_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using SystemClock = std::chrono::system_clock;
using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto heldElsewhere = std::errc::resource_unavailable_try_again;

// A live copy renews the time of its lock file at least this often as it plays, and a lock file whose time
// has not been renewed for far longer has been left by a copy that has gone.
constexpr auto renewedEvery = 1s;
constexpr auto leftAfter = 60s;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::string firstLine(const fs::path& file) {
    std::string line;
    std::ifstream in(file);
    std::getline(in, line);
    return line;
}

bool isWhole(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isdigit(digit); });
}

// The device and inode of the file of `descriptor`, as the kernel names a file in its list of locks.
std::string lockedFile(int descriptor) {
    struct stat file {};
    if (::fstat(descriptor, &file) != 0) return "";
    return fmt::format("{:02x}:{:02x}:{}", major(file.st_dev), minor(file.st_dev), file.st_ino);
}

// The same, as a lock file names it, without the colons that part its fields.
std::string fileNamed(const struct stat& file) {
    return fmt::format("{:x}-{}", file.st_dev, file.st_ino);
}

// The kernel lists each lock with its kind, the process that took it and its file, in a line such as "3:
// FLOCK ADVISORY WRITE 1738 fe:00:10955266 0 EOF"; a process that only waits for a lock has "->" after the
// number, and is passed over.
bool listsLock(const std::string& line, std::string_view kind, const std::string& file, int& process) {
    std::istringstream fields(line);
    std::string number, listedKind, mode, access, where;
    fields >> number >> listedKind >> mode >> access >> process >> where;
    return fields && listedKind == kind && where == file;
}

// The process that holds the flock on `file`.
std::optional<int> flockHolder(const std::string& file) {
    std::ifstream locks("/proc/locks");
    int process = 0;
    for (std::string line; std::getline(locks, line);) {
        if (listsLock(line, "FLOCK", file, process) && process > 0) return process;
    }
    return std::nullopt;
}

// The process that holds a lock kept with an open file on `file`. The list of locks names no process for
// such a lock, but each descriptor of a process that can be looked into lists its own.
std::optional<int> openFileLockHolder(const std::string& file) {
    std::error_code error;
    for (fs::directory_iterator process("/proc", error), end; !error && process != end;
         process.increment(error)) {
        const std::string id = process->path().filename();
        if (!isWhole(id)) continue;
        std::error_code unseen;
        for (fs::directory_iterator descriptor(process->path() / "fdinfo", unseen);
             !unseen && descriptor != end; descriptor.increment(unseen)) {
            std::ifstream details(descriptor->path());
            int listed = 0;
            for (std::string line; std::getline(details, line);) {
                if (line.starts_with("lock:") && listsLock(line.substr(5), "OFDLCK", file, listed)) {
                    return std::stoi(id);
                }
            }
        }
    }
    return std::nullopt;
}

// Copies of the game are the processes of the same name as this one.
LockHolder holderOf(std::optional<int> process) {
    if (!process) return {};
    if (*process == ::getpid()) return {.isGame = true};
    const std::string name = firstLine(fmt::format("/proc/{}/comm", *process));
    if (name.empty()) return {};
    if (name == firstLine("/proc/self/comm")) return {.isGame = true};
    return {.program = name, .process = *process};
}

std::error_code flockWhole(int descriptor) {
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? std::error_code{} : lastError();
}

// The store takes locks of this same kind, in its own name, on a few bytes just past its first gibibyte. This
// lock keeps below them, or the store could not lock itself.
constexpr off_t openFileLockLength = off_t{1} << 30;

// A lock kept with an open file can be held for writing only through a descriptor open for writing, which a
// directory cannot be, so every copy holds it shared and looks for another's beside its own. Of two that
// come in at once, both may see the other and leave, but both never stay. Gives `heldElsewhere` with the
// process that holds it, -1 for a lock kept with another open file, or 0 when it has just gone.
std::error_code shareOpenFileLock(int descriptor, int& holder) {
    struct flock lock {
        .l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = openFileLockLength
    };
    const bool taken = ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
    if (!taken && errno != EAGAIN && errno != EACCES) return lastError();
    lock.l_type = F_WRLCK;
    if (::fcntl(descriptor, F_OFD_GETLK, &lock) != 0) return lastError();
    if (taken && lock.l_type == F_UNLCK) return {};
    holder = lock.l_type == F_UNLCK ? 0 : lock.l_pid;
    return std::make_error_code(heldElsewhere);
}

// The file that `descriptor` holds locked, as a lock file names it, where the kernel's lock keeps out another
// open file of it, as it keeps out every other copy on this computer; else nothing. A disk whose locks only
// seem to work lets the other in as well.
std::string keptOutInKernel(const fs::path& path, int descriptor, bool flocked, bool shared) {
    struct stat held {
    }, other{};
    const int second = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (second < 0) return "";
    bool keeps = false;
    if (::fstat(descriptor, &held) == 0 && ::fstat(second, &other) == 0 && held.st_dev == other.st_dev &&
        held.st_ino == other.st_ino) {
        if (flocked) keeps = ::flock(second, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        struct flock lock {
            .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = openFileLockLength
        };
        if (!keeps && shared) keeps = ::fcntl(second, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    }
    ::close(second);
    return keeps ? fileNamed(held) : "";
}

// Who made a lock file, as its text names them: the computer, the system's run there, the processes that it
// saw, and the process, told apart from a later one of the same number by the time when it started.
struct LockOwner {
    // The system's own identifier of the computer, where it keeps one.
    std::string machine;
    // The system's run, which every process under the same kernel shares, in a sandbox or not.
    std::string boot;
    // The kernel's name for the processes that it saw, among which it had its number, or nothing where it
    // could not tell.
    std::string processes;
    // What its kernel's lock held, where that kept every other copy on its computer out, or nothing.
    std::string kept;
    // In clock ticks since the system started.
    std::string started;
    int process = 0;
    std::string computer;
};

// Longer than any text that the game makes, and than a link can hold.
constexpr std::size_t longestLockText = 4096;
constexpr std::size_t longestComputerName = 255;
constexpr std::size_t fieldsBeforeComputer = 6;

// The computer's name comes last, so that whatever it holds cannot be taken for another field.
std::string lockText(const LockOwner& owner) {
    return fmt::format("{}:{}:{}:{}:{}:{}:{}", owner.machine, owner.boot, owner.processes, owner.kept,
                       owner.started, owner.process, owner.computer);
}

bool isFileName(std::string_view text) {
    const std::size_t dash = text.find('-');
    return dash != std::string_view::npos && dash > 0 &&
           std::ranges::all_of(text.substr(0, dash),
                               [](unsigned char digit) { return std::isxdigit(digit); }) &&
           isWhole(text.substr(dash + 1));
}

std::optional<LockOwner> lockOwnerOf(std::string_view text) {
    std::array<std::string_view, fieldsBeforeComputer> fields;
    for (std::string_view& field : fields) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        field = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    const auto& [machine, boot, processes, kept, started, process] = fields;
    LockOwner owner{.machine = std::string(machine),
                    .boot = std::string(boot),
                    .processes = std::string(processes),
                    .kept = std::string(kept),
                    .started = std::string(started),
                    .computer = std::string(text)};
    const auto [end, error] = std::from_chars(process.data(), process.data() + process.size(), owner.process);
    const bool printable = std::ranges::all_of(text, [](unsigned char letter) { return letter >= ' '; });
    if (!isWhole(process) || error != std::errc() || owner.process <= 0 || !isWhole(started) ||
        (!processes.empty() && !isWhole(processes)) || (!kept.empty() && !isFileName(kept)) || text.empty() ||
        text.size() > longestComputerName || !printable) {
        return std::nullopt;
    }
    return owner;
}

// When the process started, or nothing when there is no such process.
std::string startOf(int process) {
    std::string stat;
    std::getline(std::ifstream(fmt::format("/proc/{}/stat", process)), stat);
    // The program's name, in brackets, may hold spaces and brackets of its own. The start is the 20th
    // field after it.
    std::istringstream fields(stat.substr(std::min(stat.size(), stat.rfind(')') + 1)));
    std::string field;
    for (int i = 0; i < 20 && fields >> field;) ++i;
    return fields && isWhole(field) ? field : "";
}

// The kernel's name for the processes that this one sees, such as those of a sandbox, where the system's
// folder of processes is theirs, so that the number of a process there is the one that it has; else nothing.
std::string ownProcesses() {
    std::error_code error;
    if (fs::read_symlink("/proc/self", error) != std::to_string(::getpid()) || error) return "";
    // Such as "pid:[4026531836]".
    const std::string space = fs::read_symlink("/proc/self/ns/pid", error);
    if (error || !space.starts_with("pid:[") || !space.ends_with(']')) return "";
    const std::string number = space.substr(5, space.size() - 6);
    return isWhole(number) ? number : "";
}

LockOwner thisProcess(const std::string& keptInKernel) {
    char name[longestComputerName + 1] = {};
    ::gethostname(name, sizeof name - 1);
    LockOwner owner{.boot = firstLine("/proc/sys/kernel/random/boot_id"),
                    .processes = ownProcesses(),
                    .kept = keptInKernel,
                    .process = ::getpid(),
                    .computer = name};
    owner.started = owner.processes.empty() ? "0" : startOf(owner.process);
    if (owner.started.empty()) owner.started = "0";
    for (const char* id : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (owner.machine.empty()) owner.machine = firstLine(id);
    }
    // Neither may hold what would end its field early.
    std::erase(owner.machine, ':');
    std::erase(owner.boot, ':');
    if (owner.computer.empty()) owner.computer = "localhost";
    return owner;
}

// What stands where a lock file goes.
struct FoundLock {
    bool there = false;
    // There may be something there, but the disk does not say what.
    bool unreadable = false;
    // Its text, and who made it, when it is a lock file of the game's.
    std::string text;
    std::optional<LockOwner> owner;
    // A file that is there but holds nothing yet may be being written.
    bool empty = false;
    // When it was made, or its maker last renewed it.
    SystemClock::time_point renewedAt;
};

FoundLock findLockFile(const fs::path& file) {
    struct stat found {};
    if (::lstat(file.c_str(), &found) != 0) return {.there = errno != ENOENT, .unreadable = errno != ENOENT};
    FoundLock lock{
        .there = true,
        .renewedAt = SystemClock::time_point(std::chrono::duration_cast<SystemClock::duration>(
            std::chrono::seconds(found.st_mtim.tv_sec) + std::chrono::nanoseconds(found.st_mtim.tv_nsec)))};
    if (S_ISLNK(found.st_mode)) {
        std::string target(longestLockText, '\0');
        const ssize_t length = ::readlink(file.c_str(), target.data(), target.size());
        if (length < 0) return {.there = errno != ENOENT, .unreadable = errno != ENOENT};
        target.resize(static_cast<std::size_t>(length));
        lock.text = target;
    } else if (S_ISREG(found.st_mode)) {
        PlainFile plain(file, PlainFile::Links::refused);
        // The copy that made it may have taken it away since, or another that took it over.
        if (plain.kind() == FileKind::missing || plain.error() == std::errc::no_such_file_or_directory)
            return {};
        const std::optional<std::string> text = plain.read(0, longestLockText + 1);
        lock.text = text.value_or("");
        lock.unreadable = !text;
        lock.empty = plain.isOpen() && lock.text.empty();
    }
    if (lock.text.size() <= longestLockText) lock.owner = lockOwnerOf(lock.text);
    return lock;
}

enum class Standing { live, gone, elsewhere };

Standing standingOf(const FoundLock& found, const LockOwner& self) {
    const LockOwner& maker = *found.owner;
    const bool renewed = SystemClock::now() - found.renewedAt < leftAfter;
    // Every process under this kernel, in a sandbox or not, is of this computer, whatever it is named there.
    if (maker.boot.empty() || maker.boot != self.boot) {
        if (maker.machine != self.machine || maker.computer != self.computer) return Standing::elsewhere;
        // Every process of an earlier run of its system has gone.
        if (!self.boot.empty() && !maker.boot.empty()) return Standing::gone;
        return renewed ? Standing::live : Standing::gone;
    }
    if (!maker.processes.empty() && maker.processes == self.processes) {
        return startOf(maker.process) == maker.started ? Standing::live : Standing::gone;
    }
    // The kernel would have kept this copy out while its maker held the same file.
    if (!maker.kept.empty() && maker.kept == self.kept) return Standing::gone;
    return renewed ? Standing::live : Standing::gone;
}

// Why a lock file found there keeps this copy out, or nothing when it has been left by a process that has
// gone. One that is not the game's, such as a lock that another program makes by the same name, keeps it
// out too.
std::optional<LockHolder> holderOfLockFile(const FoundLock& found, const fs::path& file,
                                           const LockOwner& self) {
    if (!found.owner) return LockHolder{.lockFile = file};
    switch (standingOf(found, self)) {
    case Standing::live: return LockHolder{.isGame = true};
    case Standing::elsewhere: return LockHolder{.computer = found.owner->computer, .lockFile = file};
    case Standing::gone: return std::nullopt;
    }
    return LockHolder{};
}

// Its time, by this computer's clock, so that another copy here tells its age exactly, even on a disk whose
// own clock is another's.
void renewTime(const fs::path& file) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::array<timespec, 2> times{now, now};
    ::utimensat(AT_FDCWD, file.c_str(), times.data(), AT_SYMLINK_NOFOLLOW);
}

// Makes the lock file whole in one step, or gives what the system said.
int placeLockFile(const fs::path& file, const std::string& text) {
    if (::symlink(text.c_str(), file.c_str()) == 0) return 0;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    // A disk that keeps no links, such as one made for another system, can still make a file that is not yet
    // there. The text follows at once, and a copy that finds the file empty waits for it.
    const int descriptor =
        ::openat(AT_FDCWD, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) return errno;
    errno = ENOSPC;
    const bool written =
        ::write(descriptor, text.data(), text.size()) == std::ssize(text) && ::fsync(descriptor) == 0;
    int error = errno;
    if (::close(descriptor) != 0 && written)
        error = errno;
    else if (written)
        return 0;
    ::unlink(file.c_str());
    return error;
}

// Takes away a lock file that a process that has gone left behind, and gives whether the caller may try at
// once to make its own. A copy that took it away after another had made its own in its place would let both
// in, so only the copy that holds a lock file of the same kind beside it may, and only while it is still the
// one that was found; another finds that one held, and waits a moment. One beside that was itself left by a
// process that has gone is taken away in the same way, a few deep.
bool takeOver(const fs::path& file, const FoundLock& stale, const LockOwner& self, int depth = 0) {
    const fs::path guard = fs::path(file) += "-taking-over";
    const std::string text = lockText(self);
    if (placeLockFile(guard, text) != 0) {
        const FoundLock found = findLockFile(guard);
        if (depth < 2 && found.there && !found.empty && !holderOfLockFile(found, guard, self)) {
            takeOver(guard, found, self, depth + 1);
        }
        return false;
    }
    renewTime(guard);
    if (findLockFile(file).text == stale.text) ::unlink(file.c_str());
    if (findLockFile(guard).text == text) ::unlink(guard.c_str());
    return true;
}

}  // namespace

CopyLock::CopyLock(const fs::path& path, fs::path lockFile)
    : CopyLock(path, ::open(path.c_str(), O_RDONLY | O_CLOEXEC), std::move(lockFile)) {}

CopyLock::CopyLock(const fs::path& path, int descriptor, fs::path lockFile)
    : descriptor_(descriptor), lockFile_(std::move(lockFile)) {
    try {
        lock(path);
    } catch (...) {
        if (descriptor_ >= 0) ::close(descriptor_);
        throw;
    }
}

void CopyLock::lock(const fs::path& path) {
    const std::string unlocked = lockInKernel(path);
    if (lockFile_.empty()) return;
    makeLockFile(path);
    // A disk that has neither kind of lock, and takes no lock file, cannot keep a second copy out, but need
    // not keep the first from playing.
    if (!keepsOthersOut()) logLine(fmt::format("cannot lock {}: {}", path.string(), unlocked));
}

std::string CopyLock::lockInKernel(const fs::path& path) {
    if (descriptor_ < 0) return std::strerror(ENOENT);
    const std::string file = lockedFile(descriptor_);
    const std::error_code flocked = flockWhole(descriptor_);
    int holder = 0;
    const std::error_code shared =
        flocked == heldElsewhere ? flocked : shareOpenFileLock(descriptor_, holder);
    if ((flocked && shared) || flocked == heldElsewhere || shared == heldElsewhere) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (flocked == heldElsewhere) throw DirectoryError(path, holderSeen(holderOf(flockHolder(file))));
    // This one's own lock has gone with its descriptor, so that the one found is the other's.
    if (shared == heldElsewhere) {
        throw DirectoryError(path, holderSeen(holderOf(holder > 0 ? holder : openFileLockHolder(file))));
    }
    if (descriptor_ < 0) return fmt::format("{}; {}", flocked.message(), shared.message());
    keptInKernel_ = keptOutInKernel(path, descriptor_, !flocked, !shared);
    return "";
}

LockHolder CopyLock::holderSeen(LockHolder holder) const {
    // A copy in a sandbox of its own sees none of the processes outside it, nor another sandbox's; the lock
    // file of the copy that holds the lock still tells that it is one of this computer.
    if (holder.isGame || !holder.program.empty() || lockFile_.empty()) return holder;
    const FoundLock found = findLockFile(lockFile_);
    const LockOwner self = thisProcess(keptInKernel_);
    if (found.owner && !self.boot.empty() && found.owner->boot == self.boot) holder.isGame = true;
    return holder;
}

void CopyLock::makeLockFile(const fs::path& path) {
    const LockOwner self = thisProcess(keptInKernel_);
    const std::string text = lockText(self);
    // A file found empty is given a moment to be written, as is one that another copy is taking over; one
    // that keeps changing hands, a few tries.
    const auto moment = std::chrono::milliseconds(20);
    for (int tries = 0; tries < 20; ++tries) {
        const int error = placeLockFile(lockFile_, text);
        if (error == 0) {
            madeAs_ = text;
            renew();
            return;
        }
        if (error != EEXIST) {
            logLine(fmt::format("cannot make {}: {}", lockFile_.string(), std::strerror(error)));
            return;
        }
        const FoundLock found = findLockFile(lockFile_);
        if (!found.there) continue;
        if (found.empty) {
            std::this_thread::sleep_for(moment);
            continue;
        }
        if (const auto holder = holderOfLockFile(found, lockFile_, self)) throw DirectoryError(path, *holder);
        if (!takeOver(lockFile_, found, self)) std::this_thread::sleep_for(moment);
    }
    // Such as a file that a copy ended before it could write it: the player is shown which one.
    throw DirectoryError(path, LockHolder{.lockFile = lockFile_});
}

void CopyLock::renew() {
    renewTime(lockFile_);
    renewedAt_ = SteadyClock::now();
}

bool CopyLock::holds() {
    if (lost_) return false;
    if (!holdsLockFile()) return true;
    for (int tries = 0; tries < 2; ++tries) {
        const FoundLock found = findLockFile(lockFile_);
        if (found.unreadable) return true;
        if (found.there && found.text == madeAs_) {
            if (SteadyClock::now() - renewedAt_ >= renewedEvery) renew();
            return true;
        }
        if (found.there) break;
        const int error = placeLockFile(lockFile_, madeAs_);
        if (error == 0) {
            renew();
            logLine(fmt::format("{} had gone, and has been made again", lockFile_.string()));
            return true;
        }
        if (error != EEXIST) {
            logLine(fmt::format("cannot make {} again: {}", lockFile_.string(), std::strerror(error)));
            return true;
        }
    }
    lost_ = true;
    logLine(fmt::format("another copy of KESTAN2 has made {}, and has the folder now", lockFile_.string()));
    return false;
}

CopyLock::~CopyLock() {
    if (holdsLockFile() && findLockFile(lockFile_).text == madeAs_) ::unlink(lockFile_.c_str());
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::unique_ptr<CopyLock> CopyLock::ofStore(const fs::path& file, fs::path lockFile) {
    const int descriptor = PlainFile(file).release();
    // Where the store cannot be made either, its opening tells the player why.
    std::error_code unseen;
    if (descriptor < 0 && (lockFile.empty() || !fs::is_directory(lockFile.parent_path(), unseen)))
        return nullptr;
    return std::unique_ptr<CopyLock>(new CopyLock(file, descriptor, std::move(lockFile)));
}

void CopyLock::storeMade(const fs::path& file) {
    if (descriptor_ >= 0) return;
    descriptor_ = PlainFile(file).release();
    lockInKernel(file);
}

}  // namespace kestan2
