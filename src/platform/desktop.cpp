#include "platform/desktop.h"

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
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/files.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;

// In hexadecimal digits, as the identifier and the name key are kept.
constexpr std::size_t deviceIdLength = 32;
// The most that a file holding one can have: its digits, the end of the line, and a little room for the
// spaces that an editor may leave around them.
constexpr std::size_t longestKept = deviceIdLength + 16;

class SystemCalendar final : public Calendar {
public:
    std::int64_t secondsSinceEpoch() const override { return std::time(nullptr); }

    std::chrono::local_seconds localTime() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
    }
};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path defaultDocuments() {
    if (const fs::path data = environment("XDG_DATA_HOME"); data.is_absolute()) return data / "kestan2";
    if (const fs::path home = environment("HOME"); !home.empty()) return home / ".local/share/kestan2";
    throw std::runtime_error("there is no home directory to save in: give --data-dir");
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

void makeWritableDirectory(const fs::path& directory) {
    std::error_code error;
    if (fs::create_directories(directory, error)) fs::permissions(directory, fs::perms::owner_all, error);
    // A file in the way reads as a directory that exists.
    if (!error && !fs::is_directory(directory, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (!error && access(directory.c_str(), W_OK | X_OK) != 0) error = lastError();
    if (error) throw DirectoryError(directory, error);
}

struct Locale {
    std::string language;
    std::string country;
};

// A locale reads language[_COUNTRY][.encoding][@variant]; "C" and "POSIX" name no language.
Locale readLocale() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty()) locale = environment(name);
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t bar = locale.find('_');
    const std::string language = locale.substr(0, bar);
    if (language.empty() ||
        !std::ranges::all_of(language, [](unsigned char letter) { return std::islower(letter); }))
        return {};
    return {language, bar == std::string::npos ? "" : locale.substr(bar + 1)};
}

using IdentityCause = IdentityFileError::Cause;

std::string reasonOf(IdentityCause cause, std::error_code error) {
    switch (cause) {
    case IdentityCause::link: return "it is a link";
    case IdentityCause::folder: return "it is a folder";
    case IdentityCause::notAFile: return "it is not a plain file";
    case IdentityCause::unreadable: return "cannot read it: " + error.message();
    case IdentityCause::damaged: return "it does not hold an identifier";
    case IdentityCause::unkept: return "cannot keep it: " + error.message();
    }
    return "";
}

// What is kept in `file`, or nothing when there is no such file. Whatever else stands there is left alone,
// since a new identity in its place would make the player someone else.
std::optional<std::string> keptHex(const fs::path& file) {
    OwnFile kept(file);
    switch (kept.kind()) {
    case FileKind::missing: return std::nullopt;
    case FileKind::link: throw IdentityFileError(file, IdentityCause::link);
    case FileKind::folder: throw IdentityFileError(file, IdentityCause::folder);
    case FileKind::other: throw IdentityFileError(file, IdentityCause::notAFile);
    case FileKind::plain: break;
    }
    // Read no further than an identifier can reach, so that whatever is longer is told at once.
    const std::optional<std::string> contents = kept.read(0, longestKept + 1);
    if (!contents) throw IdentityFileError(file, IdentityCause::unreadable, kept.error());
    std::istringstream words(*contents);
    std::string hex, more;
    words >> hex;
    if (contents->size() > longestKept || words >> more || hex.size() != deviceIdLength ||
        !std::ranges::all_of(hex, [](unsigned char digit) { return std::isxdigit(digit); })) {
        throw IdentityFileError(file, IdentityCause::damaged);
    }
    if (const std::error_code error = kept.keepPrivate()) {
        logLine(fmt::format("cannot keep {} private: {}", file.string(), error.message()));
    }
    return hex;
}

// What is kept in `file`, or else a new random one.
std::string keptOrNewHex(const fs::path& file) {
    std::string hex = keptHex(file).value_or("");
    for (std::random_device random; hex.size() < deviceIdLength;) hex += fmt::format("{:08x}", random());
    return hex;
}

bool keepHex(const fs::path& file, const std::string& hex) {
    if (keptHex(file) == hex) return false;
    if (!platform::replaceFile(file, hex + "\n"))
        throw IdentityFileError(file, IdentityCause::unkept, lastError());
    return true;
}

std::string firstLine(const fs::path& file) {
    std::string line;
    std::ifstream in(file);
    std::getline(in, line);
    return line;
}

constexpr auto heldElsewhere = std::errc::resource_unavailable_try_again;

// The device and inode of the file of `descriptor`, as the kernel names a file in its list of locks.
std::string lockedFile(int descriptor) {
    struct stat file {};
    if (::fstat(descriptor, &file) != 0) return "";
    return fmt::format("{:02x}:{:02x}:{}", major(file.st_dev), minor(file.st_dev), file.st_ino);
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

bool isWhole(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isdigit(digit); });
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

// Whether the folder's disk keeps either kind of lock that a copy takes. It only asks, and takes none.
bool keepsCopyLocks(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The opening of the store will tell what is wrong there.
    if (descriptor < 0) return true;
    struct flock lock {
        .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 1
    };
    bool keeps = ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0;
    if (!keeps && ::flock(descriptor, LOCK_SH | LOCK_NB) == 0) {
        ::flock(descriptor, LOCK_UN);
        keeps = true;
    }
    keeps = keeps || errno == EWOULDBLOCK;
    ::close(descriptor);
    return keeps;
}

// Who made a lock file, as its text names them: the computer, and the process there, told apart from a later
// one of the same number by the system's run and the time when it started.
struct LockOwner {
    // The system's own identifier of the computer, where it keeps one.
    std::string machine;
    std::string boot;
    // In clock ticks since the system started.
    std::string started;
    int process = 0;
    std::string computer;
};

// Longer than any text that the game makes, and than a link can hold.
constexpr std::size_t longestLockText = 4096;
constexpr std::size_t longestComputerName = 255;

// The computer's name comes last, so that whatever it holds cannot be taken for another field.
std::string lockText(const LockOwner& owner) {
    return fmt::format("{}:{}:{}:{}:{}", owner.machine, owner.boot, owner.started, owner.process,
                       owner.computer);
}

std::optional<LockOwner> lockOwnerOf(std::string_view text) {
    std::array<std::string_view, 4> fields;
    for (std::string_view& field : fields) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        field = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    LockOwner owner{.machine = std::string(fields[0]),
                    .boot = std::string(fields[1]),
                    .started = std::string(fields[2]),
                    .computer = std::string(text)};
    const auto [end, error] =
        std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), owner.process);
    const bool printable = std::ranges::all_of(text, [](unsigned char letter) { return letter >= ' '; });
    if (!isWhole(fields[3]) || error != std::errc() || owner.process <= 0 || !isWhole(owner.started) ||
        owner.boot.empty() || text.empty() || text.size() > longestComputerName || !printable) {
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

LockOwner thisProcess() {
    char name[longestComputerName + 1] = {};
    ::gethostname(name, sizeof name - 1);
    LockOwner owner{.boot = firstLine("/proc/sys/kernel/random/boot_id"),
                    .started = startOf(::getpid()),
                    .process = ::getpid(),
                    .computer = name};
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
    // Its text, and who made it, when it is a lock file of the game's.
    std::string text;
    std::optional<LockOwner> owner;
    // A file that is there but holds nothing yet may be being written.
    bool empty = false;
};

FoundLock findLockFile(const fs::path& file) {
    struct stat found {};
    if (::lstat(file.c_str(), &found) != 0) return {.there = errno != ENOENT};
    FoundLock lock{.there = true};
    if (S_ISLNK(found.st_mode)) {
        std::string target(longestLockText, '\0');
        const ssize_t length = ::readlink(file.c_str(), target.data(), target.size());
        if (length < 0) return {.there = errno != ENOENT};
        target.resize(static_cast<std::size_t>(length));
        lock.text = target;
    } else if (S_ISREG(found.st_mode)) {
        PlainFile plain(file, PlainFile::Links::refused);
        // The copy that made it may have taken it away since, or another that took it over.
        if (plain.kind() == FileKind::missing || plain.error() == std::errc::no_such_file_or_directory)
            return {};
        lock.text = plain.read(0, longestLockText + 1).value_or("");
        lock.empty = plain.isOpen() && lock.text.empty();
    }
    if (lock.text.size() <= longestLockText) lock.owner = lockOwnerOf(lock.text);
    return lock;
}

enum class Standing { live, gone, elsewhere };

Standing standingOf(const LockOwner& found, const LockOwner& self) {
    if (found.machine != self.machine || found.computer != self.computer) return Standing::elsewhere;
    if (found.boot != self.boot) return Standing::gone;
    return startOf(found.process) == found.started ? Standing::live : Standing::gone;
}

// Why a lock file found there keeps this copy out, or nothing when it has been left by a process that has
// gone. One that is not the game's, such as a lock that another program makes by the same name, keeps it
// out too.
std::optional<LockHolder> holderOfLockFile(const FoundLock& found, const fs::path& file,
                                           const LockOwner& self) {
    if (!found.owner) return LockHolder{.lockFile = file};
    switch (standingOf(*found.owner, self)) {
    case Standing::live: return LockHolder{.isGame = true};
    case Standing::elsewhere: return LockHolder{.computer = found.owner->computer, .lockFile = file};
    case Standing::gone: return std::nullopt;
    }
    return LockHolder{};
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
    if (findLockFile(file).text == stale.text) ::unlink(file.c_str());
    if (findLockFile(guard).text == text) ::unlink(guard.c_str());
    return true;
}

}  // namespace

DirectoryError::DirectoryError(fs::path directory, std::error_code error, const std::string& reason)
    : std::runtime_error(
          fmt::format("cannot use {}: {}", directory.string(), reason.empty() ? error.message() : reason)),
      directory_(std::move(directory)),
      error_(error) {}

DirectoryError::DirectoryError(fs::path directory, const LockHolder& holder)
    : DirectoryError(std::move(directory), std::make_error_code(std::errc::resource_unavailable_try_again),
                     holder.isGame ? "another copy of KESTAN2 is using it"
                     : !holder.computer.empty()
                         ? fmt::format("KESTAN2 on the computer {} is using it; if that computer no longer "
                                       "plays, delete {}",
                                       holder.computer, holder.lockFile.string())
                     : holder.program.empty()
                         ? "another program has it locked"
                         : fmt::format("{} (process {}) has it locked", holder.program, holder.process)) {
    holder_ = holder;
}

CopyLock::CopyLock(const fs::path& path, fs::path lockFile)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), lockFile_(std::move(lockFile)) {
    if (descriptor_ < 0) throw DirectoryError(path, lastError());
    lock(path);
}

CopyLock::CopyLock(const fs::path& path, int descriptor, fs::path lockFile)
    : descriptor_(descriptor), lockFile_(std::move(lockFile)) {
    lock(path);
}

void CopyLock::lock(const fs::path& path) {
    std::error_code flocked = std::make_error_code(std::errc::no_such_file_or_directory), shared = flocked;
    if (descriptor_ >= 0) {
        const std::string file = lockedFile(descriptor_);
        flocked = flockWhole(descriptor_);
        int holder = 0;
        shared = flocked == heldElsewhere ? flocked : shareOpenFileLock(descriptor_, holder);
        if ((flocked && shared) || flocked == heldElsewhere || shared == heldElsewhere) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
        if (flocked == heldElsewhere) throw DirectoryError(path, holderOf(flockHolder(file)));
        // This one's own lock has gone with its descriptor, so that the one found is the other's.
        if (shared == heldElsewhere) {
            throw DirectoryError(path, holderOf(holder > 0 ? holder : openFileLockHolder(file)));
        }
    }
    if (lockFile_.empty()) return;
    if (descriptor_ >= 0) {
        refuseIfLockFileHeld(path);
        return;
    }
    makeLockFile(path);
    // A disk that has neither kind of lock, and takes no lock file, cannot keep a second copy out, but need
    // not keep the first from playing.
    if (!keepsOthersOut()) {
        logLine(fmt::format("cannot lock {}: {}; {}", path.string(), flocked.message(), shared.message()));
    }
}

void CopyLock::makeLockFile(const fs::path& path) {
    const LockOwner self = thisProcess();
    const std::string text = lockText(self);
    // A file found empty is given a moment to be written, as is one that another copy is taking over; one
    // that keeps changing hands, a few tries.
    const auto moment = std::chrono::milliseconds(20);
    for (int tries = 0; tries < 20; ++tries) {
        const int error = placeLockFile(lockFile_, text);
        if (error == 0) {
            madeAs_ = text;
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

void CopyLock::refuseIfLockFileHeld(const fs::path& path) {
    const FoundLock found = findLockFile(lockFile_);
    if (!found.there || found.empty) return;
    if (const auto holder = holderOfLockFile(found, lockFile_, thisProcess())) {
        ::close(descriptor_);
        throw DirectoryError(path, *holder);
    }
}

CopyLock::~CopyLock() {
    if (holdsLockFile() && findLockFile(lockFile_).text == madeAs_) ::unlink(lockFile_.c_str());
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::unique_ptr<CopyLock> CopyLock::ofStore(const fs::path& file, fs::path lockFile) {
    const int descriptor = PlainFile(file).release();
    if (descriptor >= 0)
        return std::unique_ptr<CopyLock>(new CopyLock(file, descriptor, std::move(lockFile)));
    if (lockFile.empty() || keepsCopyLocks(lockFile.parent_path())) return nullptr;
    return std::unique_ptr<CopyLock>(new CopyLock(file, -1, std::move(lockFile)));
}

fs::path findResources() {
    std::error_code error;
    const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& place :
         {beside / "assets", beside.parent_path() / "share/kestan2/assets", fs::path(KESTAN2_ASSETS)}) {
        if (fs::is_directory(place, error)) return place;
    }
    throw std::runtime_error(
        fmt::format("cannot find the pictures and sounds in {}", (beside / "assets").string()));
}

std::unique_ptr<Calendar> openCalendar() {
    return std::make_unique<SystemCalendar>();
}

Directories findDirectories(const fs::path& dataDirOrEmpty) {
    const fs::path documents = fs::absolute(dataDirOrEmpty.empty() ? defaultDocuments() : dataDirOrEmpty);
    Directories directories{
        .resources = findResources(), .documents = documents, .temporary = documents / "kestan2-tmp"};
    makeWritableDirectory(directories.documents);
    return directories;
}

void makeTemporaryDirectory(const Directories& directories) {
    makeWritableDirectory(directories.temporary);
}

IdentityFileError::IdentityFileError(fs::path file, Cause cause, std::error_code error)
    : std::runtime_error(fmt::format("cannot use {}: {}", file.string(), reasonOf(cause, error))),
      file_(std::move(file)),
      cause_(cause),
      error_(error) {}

Device describeDevice(const fs::path& documents, const std::string& chosenId) {
    const Locale locale = readLocale();
    Device device{.id = chosenId.empty() ? keptOrNewHex(documents / "device_id") : chosenId,
                  .nameKey = keptOrNewHex(documents / "name_key")};
    if (!locale.language.empty()) {
        device.language = locale.language;
        device.country = locale.country;
    }
    return device;
}

bool keepDeviceId(const fs::path& documents, const Device& device) {
    return keepHex(documents / "device_id", device.id);
}

bool keepNameKey(const fs::path& documents, const Device& device) {
    return keepHex(documents / "name_key", device.nameKey);
}

std::string localeLanguage() {
    return readLocale().language;
}

}  // namespace kestan2
